/*
 * Creates a page's frames; a reset restarts their indexes at 0, while ids still come from the
 * shared counter.
 */
#include "epub/book_page.h"

namespace lumvex {

void CEpubPageInfo::resetFrames(int count) {
    frames_.clear();
    addFrames(count);
}

int CEpubPageInfo::addFrames(int count) {
    if (count <= 0)
        return -1;
    for (int added = 0; added < count; ++added)
        frames_.emplace().setId(frameIds_.nextFrameId());
    return frames_.size() - 1;
}

}  // namespace lumvex
