/*
 * Sets up a new book with a random identifier and empty pages that share one frame id counter by
 * reference.
 */
#include "epub/book.h"

#include "epub/book_identifier.h"

namespace lumvex {

CEpubDocumentBase::CEpubDocumentBase(int pageCount, bool hasCover) : hasCover_(hasCover) {
    metadata.identifier = epub::randomBookIdentifier();
    for (int page = 0; page < pageCount; ++page)
        pages_.emplace(frameIds_, false);
    if (hasCover)
        pages_.emplace(frameIds_, true);
}

}  // namespace lumvex
