/*
 * Gives pages their frames, with ids from a counter shared by the whole document.
 */
#include "model/page_info.h"

namespace lumvex {

void CPageInfo::resetFrames(int count) {
    // The counter is not set back, so the ids of dropped frames do not return.
    frames_.clear();
    addFrames(count);
}

int CPageInfo::addFrames(int count) {
    if (count <= 0)
        return -1;
    for (int i = 0; i < count; ++i)
        frames_.emplace().setId(frameIds_.nextFrameId());
    return getFrameCount() - 1;
}

bool CPageInfo::isTextFrame(const CFrameInfo& frame) const {
    return getFrameCount() == 1 || &frame == frameAt(kTextFrame);
}

}  // namespace lumvex
