#pragma once

#include <QString>

#include "base/owning_list.h"
#include "base/pool.h"
#include "epub/book_page.h"
#include "model/font_info.h"
#include "model/para_att.h"

namespace lumvex {

/// A book styles its runs as a document does.
using CEpubTextAttrInfo = CTextAttrInfo;

struct BookMetadata {
    QString title{};
    QString author{};
    QString subject{};
    QString contributor{};
    QString date{};           ///< "2024", "2024-03" or "2024-03-09"
    QString documentTitle{};  ///< heads the table of contents, and names a book whose source has no title
    QString identifier{};     ///< "urn:uuid:" and a UUID; a new random one unless the writer sets another
    QString language = QStringLiteral("en-gb");  ///< a language tag, which the book and each of its pages say
};

/// A book in memory: pages of frames of items, and the attributes that the items refer to by index. It owns all of
/// them. Getters return null for an index that names nothing.
class CEpubDocumentBase {
public:
    /// Makes that many pages without frames. A cover is one more, and comes last.
    CEpubDocumentBase(int pageCount, bool hasCover);
    CEpubDocumentBase(const CEpubDocumentBase&) = delete;
    CEpubDocumentBase& operator=(const CEpubDocumentBase&) = delete;

    BookMetadata metadata;
    /// The page that is being filled, if any.
    CEpubPageInfo* currentPage = nullptr;

    bool hasCover() const { return hasCover_; }
    const OwningList<CEpubPageInfo>& getPages() const { return pages_; }
    CEpubPageInfo* getPage(int index) { return pages_.getAt(index); }
    /// With the cover.
    int getPageCount() const { return pages_.size(); }
    /// Without the cover.
    int getContentPageCount() const { return pages_.size() - (hasCover_ ? 1 : 0); }

    /// Returns the index of an equal record, which is appended first when there is none. Indexes never change.
    int addParaAtt(const CParaAtt& attributes) { return paraAtts_.findOrAdd(attributes); }
    const CParaAtt* getParaAtt(int index) const { return paraAtts_.getAt(index); }

    /// Like `addParaAtt`.
    int addTextAttr(const CEpubTextAttrInfo& attributes) { return textAttrs_.findOrAdd(attributes); }
    const CEpubTextAttrInfo* getTextAttr(int index) const { return textAttrs_.getAt(index); }

private:
    bool hasCover_;
    FrameIdCounter frameIds_;
    OwningList<CEpubPageInfo> pages_;
    Pool<CParaAtt> paraAtts_;
    Pool<CEpubTextAttrInfo> textAttrs_;
};

}  // namespace lumvex
