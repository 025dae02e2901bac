#include "layout/line_frames.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/job_state.h"
#include "layout/quick_sort.h"

namespace lumvex {
namespace {

constexpr double kUnlikeHeight = 0.6;  // a line at most this share of another's height cannot join its row
constexpr double kRowShift = 0.1;      // nor can one that is shifted by this share of its own height
constexpr int kMaxGroupingPasses = 10;

void sortFromLeft(QList<TextLine>& lines) {
    quickSort(lines, [](const TextLine& a, const TextLine& b) {
        return std::pair(a.box.left, a.box.top) < std::pair(b.box.left, b.box.top);
    });
}

/// True when `current` stands at the height of `kept` without sharing its row. Where the two nearly share it, the lower
/// of the boxes is aligned to the taller.
bool clashesOrAligns(PixelBox& current, PixelBox& kept) {
    const bool nested = (current.top >= kept.top && current.bottom <= kept.bottom) ||
                        (kept.top >= current.top && kept.bottom <= current.bottom);
    if (!nested && (kept.top >= current.bottom || current.top >= kept.bottom))
        return false;

    const bool currentIsTaller = current.height() > kept.height();
    PixelBox& taller = currentIsTaller ? current : kept;
    PixelBox& shorter = currentIsTaller ? kept : current;
    if (taller.height() > 0 && 1.0 * shorter.height() / taller.height() <= kUnlikeHeight)
        return true;
    if (nested)
        return false;
    if (1.0 * std::abs(current.top - kept.top) / current.height() >= kRowShift)
        return true;
    shorter.top = taller.top;
    shorter.bottom = taller.bottom;
    return false;
}

/// The ascending indexes of the lines that clash with a line before them, not counting those that clash themselves.
std::vector<int> findLineGroup(QList<TextLine>& lines) {
    std::vector<int> found;
    std::vector<PixelBox*> kept;
    for (int i = 0; i < lines.size() && !isCancelled(); ++i) {
        PixelBox& box = lines[i].box;
        if (std::ranges::any_of(kept, [&](PixelBox* other) { return clashesOrAligns(box, *other); }))
            found.push_back(i);
        else
            kept.push_back(&box);
    }
    return found;
}

QList<TextLine> takeClashingLines(QList<TextLine>& lines) {
    sortFromLeft(lines);
    QList<TextLine> group;
    // Aligning a line can make it clash with one that it passed before.
    for (int pass = 0; pass < kMaxGroupingPasses; ++pass) {
        const std::vector<int> found = findLineGroup(lines);
        if (found.empty())
            break;
        std::for_each(found.rbegin(), found.rend(), [&](int index) { group.append(lines.takeAt(index)); });
    }
    return group;
}

}  // namespace

ImageRegion makeLineFrame(const PixelBox& box, QList<TextLine> lines) {
    offsetTextLines(lines, -box.left, -box.top);
    return {.kind = RegionKind::Frame, .lines = std::move(lines), .pixelBox = box};
}

void groupLinesIntoFrames(QList<TextLine>& lines, QList<ImageRegion>& regions) {
    // The lines taken out may clash among themselves; the frames of those that do come first.
    const int place = regions.size();
    for (QList<TextLine> group = takeClashingLines(lines); !group.isEmpty();) {
        QList<TextLine> deeper = takeClashingLines(group);
        regions.insert(place, makeLineFrame(boundingBox(group), group));
        group = std::move(deeper);
    }
}

void frameAllLines(QList<TextLine> lines, QList<ImageRegion>& regions) {
    if (lines.isEmpty())
        return;
    sortFromLeft(lines);
    const PixelBox box = boundingBox(lines);
    groupLinesIntoFrames(lines, regions);
    regions.append(makeLineFrame(box, std::move(lines)));
}

}  // namespace lumvex
