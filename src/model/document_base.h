#pragma once

#include "base/owning_list.h"
#include "base/pool.h"
#include "model/font_info.h"
#include "model/page_info.h"
#include "model/para_att.h"

namespace lumvex {

/// In EMU.
struct SlideSize {
    int cx = 0;
    int cy = 0;

    bool operator==(const SlideSize&) const = default;
};

/// The numbers of the two template pages that every document has.
constexpr int kMasterTemplate = 1;
constexpr int kLayoutTemplate = 2;
constexpr int kBlankLayoutCode = 16;

/// The document that the DOCX and PPTX writers save: pages of frames of items, and the attributes that the items refer
/// to by index. It owns all of them. Getters return null for an index that names nothing.
class CDocumentBase {
public:
    /// Makes that many pages without frames, and the templates of a slide master and of a blank slide.
    explicit CDocumentBase(int pageCount);
    CDocumentBase(const CDocumentBase&) = delete;
    CDocumentBase& operator=(const CDocumentBase&) = delete;

    SlideSize slideSize;
    /// The page that is being filled, if any.
    CPageInfo* currentPage = nullptr;

    const SlideSize& getSlideSize() const { return slideSize; }

    const OwningList<CPageInfo>& getPages() const { return pages_; }
    int getPageCount() const { return pages_.size(); }
    CPageInfo* getPage(int index) { return pages_.getAt(index); }
    const CPageInfo* getPage(int index) const { return pages_.getAt(index); }
    /// -1 for a page that is not one of the document's.
    int getPageIndex(const CPageInfo& page) const { return pages_.indexOf(&page); }
    bool isLastPage(const CPageInfo& page) const { return &page == pages_.last(); }

    /// Templates count from 1.
    CPageInfo* getTemplatePage(int number) { return templatePages_.getAt(number - 1); }
    const CPageInfo* getTemplatePage(int number) const { return templatePages_.getAt(number - 1); }

    /// Returns the index of an equal record, which is appended first when there is none. Indexes never change.
    int addParaAtt(const CParaAtt& attributes) { return paraAtts_.findOrAdd(attributes); }
    const CParaAtt* getParaAtt(int index) const { return paraAtts_.getAt(index); }
    int getParaAttCount() const { return paraAtts_.size(); }

    /// Like `addParaAtt`.
    int addTextAttr(const CTextAttrInfo& attributes) { return textAttrs_.findOrAdd(attributes); }
    const CTextAttrInfo* getTextAttrInfo(int index) const { return textAttrs_.getAt(index); }
    int getTextAttrCount() const { return textAttrs_.size(); }

private:
    FrameIdCounter frameIds_;
    OwningList<CPageInfo> pages_;
    OwningList<CPageInfo> templatePages_;
    Pool<CParaAtt> paraAtts_;
    Pool<CTextAttrInfo> textAttrs_;
};

}  // namespace lumvex
