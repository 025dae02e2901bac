#include "layout/line_frames.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>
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

thread_local std::size_t steps = 0;

/// The lines kept so far, by the stretch of the page's height that their boxes take, so that a line meets only the kept
/// ones whose stretch meets its own. Boxes of one stretch do the same against any line: where that is nothing, they are
/// passed over together.
class KeptLines {
public:
    /// Whether `box` clashes with a kept line, tried in the order in which they were kept, as every kept line would
    /// be. Lines that it aligns, and `box` itself, are refiled by their new stretch.
    bool clashes(PixelBox& box) {
        for (int after = -1;;) {
            const int next = nextActing(box, after);
            if (next < 0)
                return false;
            ++steps;
            PixelBox& other = *kept_[next];
            const PixelBox before = other;
            if (clashesOrAligns(box, other))
                return true;
            if (other != before) {
                stretches_[classOf(before)][keyOf(before)].erase(next);
                file(next);
            }
            after = next;
        }
    }

    void keep(PixelBox& box) {
        kept_.push_back(&box);
        file(static_cast<int>(kept_.size()) - 1);
    }

private:
    /// A stretch: the lower and upper of top and bottom first, then the two as they are.
    using Key = std::array<int, 4>;
    using Stretches = std::map<Key, std::set<int>>;
    static constexpr int kClasses = 33;  ///< of heights, each twice the one before

    static Key keyOf(const PixelBox& box) {
        return {std::min(box.top, box.bottom), std::max(box.top, box.bottom), box.top, box.bottom};
    }
    static int classOf(const PixelBox& box) {
        return std::bit_width(static_cast<unsigned>(std::abs(box.bottom - box.top)));
    }

    void file(int index) {
        const PixelBox& box = *kept_[index];
        const int heightClass = classOf(box);
        stretches_[heightClass][keyOf(box)].insert(index);
        if (std::ranges::find(classes_, heightClass) == classes_.end())
            classes_.push_back(heightClass);
    }

    /// The first kept line after `after` that clashes with `box` or aligns with it, or -1. Lines of a stretch that
    /// `box` does not meet, or that it meets without either, are passed over.
    int nextActing(const PixelBox& box, int after) {
        const int low = std::min(box.top, box.bottom);
        const int high = std::max(box.top, box.bottom);
        int next = -1;
        for (const int heightClass : classes_) {
            // A stretch of this class that meets the box starts at most its greatest height above it.
            const long long tallest = (2LL << heightClass) - 1;
            const Stretches& stretches = stretches_[heightClass];
            const auto from = stretches.lower_bound(
                {static_cast<int>(std::max<long long>(low - tallest, INT_MIN)), INT_MIN, INT_MIN, INT_MIN});
            for (auto stretch = from; stretch != stretches.end() && stretch->first[0] <= high; ++stretch) {
                ++steps;
                const auto& [key, members] = *stretch;
                if (key[1] < low || members.empty() || !acts(box, key))
                    continue;
                const auto first = members.upper_bound(after);
                if (first != members.end() && (next < 0 || *first < next))
                    next = *first;
            }
        }
        return next;
    }

    /// Whether a kept line of stretch `key` clashes with `box` or aligns with it.
    static bool acts(const PixelBox& box, const Key& key) {
        PixelBox current = box;
        PixelBox other{box.left, key[2], box.right, key[3]};
        const PixelBox kept = other;
        return clashesOrAligns(current, other) || current != box || other != kept;
    }

    std::vector<PixelBox*> kept_;
    std::array<Stretches, kClasses> stretches_;
    std::vector<int> classes_;  ///< that hold stretches
};

/// The ascending indexes of the lines that clash with a line before them, not counting those that clash themselves.
std::vector<int> findLineGroup(QList<TextLine>& lines) {
    std::vector<int> found;
    KeptLines kept;
    for (int i = 0; i < lines.size() && !isCancelled(); ++i) {
        PixelBox& box = lines[i].box;
        if (kept.clashes(box))
            found.push_back(i);
        else
            kept.keep(box);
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
        std::for_each(found.rbegin(), found.rend(), [&](int index) { group.append(lines[index]); });
        std::vector<bool> taken(static_cast<std::size_t>(lines.size()), false);
        for (const int index : found)
            taken[index] = true;
        int kept = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (!taken[i])
                lines.swapItemsAt(kept++, i);
        }
        lines.erase(lines.begin() + kept, lines.end());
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

std::size_t lineGroupStepsForTest() {
    return steps;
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
