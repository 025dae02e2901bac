#include "layout/xy_cut.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "base/job_state.h"

namespace lumvex {
namespace {

/// The two edges of a box that a cut along one axis moves.
struct Axis {
    int PixelBox::*start;
    int PixelBox::*end;
};

constexpr Axis kRows{&PixelBox::top, &PixelBox::bottom};
constexpr Axis kColumns{&PixelBox::left, &PixelBox::right};

/// A stretch of an axis, both ends included, where a cut has lines on either side and crosses none.
struct Gap {
    int first;
    int last;  ///< where the next line starts
};

std::vector<Gap> findGaps(Boxes lines, Axis axis) {
    std::ranges::sort(lines, {}, axis.start);
    std::vector<Gap> gaps;
    int reach = lines.front().*axis.end;
    for (const PixelBox& line : lines) {
        if (line.*axis.start >= reach)
            gaps.push_back({reach, line.*axis.start});
        reach = std::max(reach, line.*axis.end);
    }
    return gaps;
}

/// The first of the known positions that falls into a gap.
std::optional<int> firstFreeCut(const std::vector<Gap>& gaps, const Positions& known) {
    for (const Gap& gap : gaps) {
        const int index = known.indexOf(gap.first);
        if (index < known.size() && known[index] <= gap.last)
            return known[index];
    }
    return std::nullopt;
}

std::vector<int> lineStarts(const std::vector<Gap>& gaps) {
    std::vector<int> cuts;
    std::ranges::transform(gaps, std::back_inserter(cuts), &Gap::last);
    return cuts;
}

Boxes cutAt(PixelBox rest, Axis axis, const std::vector<int>& cuts) {
    Boxes parts;
    for (const int cut : cuts) {
        parts.push_back(rest);
        parts.back().*axis.end = rest.*axis.start = cut;
    }
    parts.push_back(rest);
    return parts;
}

}  // namespace

void Positions::add(int position) {
    const auto place = std::ranges::lower_bound(values_, position);
    if (place == values_.end() || *place != position)
        values_.insert(place, position);
}

int Positions::indexOf(int position) const {
    return static_cast<int>(std::ranges::lower_bound(values_, position) - values_.begin());
}

QList<int> Positions::gaps() const {
    QList<int> distances;
    for (size_t i = 1; i < values_.size(); ++i)
        distances.append(values_[i] - values_[i - 1]);
    return distances;
}

void Boundaries::addRectEdges(const PixelBox& box) {
    columns.add(box.left);
    columns.add(box.right);
    rows.add(box.top);
    rows.add(box.bottom);
}

Boxes linesInRect(const Boxes& lines, const PixelBox& box) {
    Boxes inside;
    std::ranges::copy_if(lines, std::back_inserter(inside), [&](const PixelBox& line) { return box.contains(line); });
    return inside;
}

Boxes splitBox(const Boxes& lines, const Boundaries& known, const PixelBox& box) {
    if (lines.size() < 2)
        return {box};

    const std::vector<Gap> rowGaps = findGaps(lines, kRows);
    if (const auto y = firstFreeCut(rowGaps, known.rows))
        return cutAt(box, kRows, {*y});
    const std::vector<Gap> columnGaps = findGaps(lines, kColumns);
    if (const auto x = firstFreeCut(columnGaps, known.columns))
        return cutAt(box, kColumns, {*x});
    return rowGaps.empty() ? cutAt(box, kColumns, lineStarts(columnGaps)) : cutAt(box, kRows, lineStarts(rowGaps));
}

Boxes xyCut(const Boxes& lines, Boundaries& known, const PixelBox& box, CutOrder order) {
    Boxes finished;
    std::vector<std::pair<PixelBox, Boxes>> waiting{{box, linesInRect(lines, box)}};
    while (!waiting.empty() && !isCancelled()) {
        const auto [current, inner] = std::move(waiting.back());
        waiting.pop_back();

        Boxes parts = splitBox(inner, known, current);
        if (parts.size() > 1) {
            if (order == CutOrder::FirstPartFirst)
                std::ranges::reverse(parts);
            for (const PixelBox& part : parts)
                waiting.emplace_back(part, linesInRect(inner, part));
        } else if (inner.size() < 2) {
            finished.push_back(current);
            known.columns.add(current.left);
            known.rows.add(current.top);
        } else {
            // The lines interlock like a pinwheel, so each becomes a box by itself.
            for (const PixelBox& line : inner) {
                finished.push_back(line);
                known.addRectEdges(line);
            }
        }
    }
    return finished;
}

Boxes xyCutBestOrder(const Boxes& lines, Boundaries& known, const PixelBox& box) {
    const auto cost = [](const Boundaries& grid) { return std::pair(grid.rows.size(), grid.columns.size()); };

    Boundaries knownInOrder = known;
    Boxes inOrder = xyCut(lines, knownInOrder, box, CutOrder::FirstPartFirst);
    Boxes reversed = xyCut(lines, known, box, CutOrder::LastPartFirst);
    if (cost(knownInOrder) >= cost(known))
        return reversed;
    known = std::move(knownInOrder);
    return inOrder;
}

}  // namespace lumvex
