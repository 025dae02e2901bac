#pragma once

#include <vector>

#include "ooxml/content_types.h"
#include "ooxml/package.h"
#include "xlsx/workbook.h"

namespace lumvex {

/// The id by which a sheet refers to its background, the only relationship that it has.
inline constexpr const char* kSheetPictureId = "rId1";

/// Which sheet shows which media part. Pictures are numbered in the order in which the sheets first show them, and
/// sheets that show the same picture share its part.
class CXlsxRelItemList {
public:
    /// The workbook must outlive the list.
    explicit CXlsxRelItemList(const CWorkbook& workbook);

    /// A sheet whose picture is missing or has no bytes fails the package.
    void writeSheetRelsAndMedia(COgXmlPackage& package) const;
    void addImageDefaults(ContentTypes& types) const;

private:
    struct XlsxRelItem {
        int sheetIndex = 0;
        std::size_t mediaIndex = 0;
    };

    void addSheetImageRel(int sheetIndex, const COOXImage* image);
    void writeMedia(COgXmlPackage& package) const;

    std::vector<XlsxRelItem> items_;
    std::vector<const COOXImage*> media_;
};

}  // namespace lumvex
