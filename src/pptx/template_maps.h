#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/document_base.h"

namespace lumvex::pptx {

/// Every master has the standard layouts, which are numbered from 1 to this.
constexpr int kStandardLayoutCount = 11;
constexpr int kBlankLayoutNumber = 7;
/// The number of any layout that is none of the standard ones.
constexpr int kExtraLayoutNumber = 12;

/// The layout that a page's layout code stands for, if any.
std::optional<int> layoutNumberOfCode(int code);
/// The type of the extra layout with this code, or null.
const char* layoutTypeName(int code);

/// Hands a page's layout code to the template that the page names, unless that has one already. The code of an extra
/// layout always goes to the template, and leaves the page with one that only says so.
void passLayoutCodeToTemplate(CDocumentBase& document, CPageInfo& page);

/// A slide master, and the template page that it is made from.
struct MasterMapItem {
    int key = 0;
    int templateNumber = 0;
    int layoutRefCount = 0;  ///< its entries in the layout map
    bool hasExtraLayouts = false;

    // Known once its layouts are written.
    int firstFileNumber = 0;  ///< of its layout parts, which are numbered without gaps
    int layoutCount = 0;
    std::uint32_t firstId = 0;  ///< its own id; its layouts take the ids after it
};

/// A template page of a slide layout.
struct LayoutMapItem {
    int key = 0;
    int templateNumber = 0;
    int masterNumber = 0;  ///< the template number of its master
    int fileNumber = 0;    ///< of the layout part that was made from it, or 0
};

/// Ties the template pages of a document to the master and layout parts of its presentation, for one save.
class TemplateMaps {
public:
    explicit TemplateMaps(const CDocumentBase& document) : document_(document) {}

    /// Master parts are numbered from 1 in this order, and so are their themes.
    std::vector<MasterMapItem> masterMap;
    /// Sorted by key.
    std::vector<LayoutMapItem> layoutMap;

    /// Enters the layout template that the slides use, and its master.
    void registerFirstSlideLayout();

    int masterCount() const { return static_cast<int>(masterMap.size()); }
    /// The layout parts of all masters, once they are written.
    int layoutCount() const;
    /// The layout part of every slide: the one made from the layout template, or else the blank one.
    int slideLayoutFileNumber() const;

    /// Null when the document has no such template.
    const CPageInfo* templatePageOf(const MasterMapItem& master) const;
    /// The master's one layout template, if its code stands for `layoutNumber`. It is then noted as the source of the
    /// layout part `fileNumber`.
    const CPageInfo* findLayoutTemplatePage(const MasterMapItem& master, int layoutNumber, int fileNumber);
    /// 0 unless the master `hasExtraLayouts`.
    int countExtraLayouts(const MasterMapItem& master) const;
    bool hasLayoutEntry(int key, int fileNumber) const;

private:
    LayoutMapItem* findFirstLayoutOfMaster(const MasterMapItem& master);
    const LayoutMapItem* findSlideLayoutEntry() const;
    std::optional<int> layoutNumberOf(const LayoutMapItem& layout) const;

    const CDocumentBase& document_;
};

}  // namespace lumvex::pptx
