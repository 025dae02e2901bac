#include "layout/xy_cut.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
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

namespace {

/// Lines that all share a stretch of one axis, strictly, so that no gap ever parts them along it, and that are sorted
/// by where they start along the other, with the gaps between them. A part cut along the gaps holds a run of them
/// and the gaps within that run, whatever other lines lie beside it, so that its parts are found without sorting.
struct AlignedLines {
    Axis along = kColumns;     ///< the axis of the gaps
    std::vector<int> order;    ///< indexes of the lines, by start along `along`
    std::vector<Gap> gaps;     ///< between them, in order
    std::vector<int> gapNext;  ///< of each gap, where in `order` the lines after it start
};

/// A run of aligned lines with the gaps inside it.
struct Run {
    const AlignedLines* lines = nullptr;
    int from = 0;
    int to = 0;
    int firstGap = 0;
    int endGap = 0;
};

/// What waits to be cut: a box and its lines, as the indexes of the lines given to `xyCut` in their order, or as a run
/// of aligned lines.
struct Waiting {
    PixelBox box;
    std::vector<int> lines;
    Run run;
};

thread_local std::size_t cutSteps = 0;

Waiting holding(const PixelBox& box, std::vector<int> lines) {
    Waiting waiting;
    waiting.box = box;
    waiting.lines = std::move(lines);
    return waiting;
}

Waiting holding(const PixelBox& box, const Run& run) {
    Waiting waiting;
    waiting.box = box;
    waiting.run = run;
    return waiting;
}

/// Whether the lines share a stretch of `axis`: every start lies before every end.
bool shareStretch(const Boxes& lines, const std::vector<int>& indexes, Axis axis) {
    int latestStart = INT_MIN;
    int earliestEnd = INT_MAX;
    for (const int i : indexes) {
        latestStart = std::max(latestStart, lines[i].*axis.start);
        earliestEnd = std::min(earliestEnd, lines[i].*axis.end);
    }
    return latestStart < earliestEnd;
}

/// The same lines as aligned ones, when they share a stretch of one axis and none is empty.
std::unique_ptr<AlignedLines> alignedLines(const Boxes& lines, const std::vector<int>& indexes) {
    if (indexes.size() < 2 || std::ranges::any_of(indexes, [&](int i) {
            return lines[i].left >= lines[i].right || lines[i].top >= lines[i].bottom;
        }))
        return nullptr;
    std::optional<Axis> along;
    if (shareStretch(lines, indexes, kRows))
        along = kColumns;
    else if (shareStretch(lines, indexes, kColumns))
        along = kRows;
    if (!along)
        return nullptr;

    auto aligned = std::make_unique<AlignedLines>();
    aligned->along = *along;
    aligned->order = indexes;
    cutSteps += indexes.size();
    std::ranges::sort(aligned->order, {}, [&](int i) { return lines[i].*along->start; });
    int reach = lines[aligned->order.front()].*along->end;
    for (int k = 0; k < std::ssize(aligned->order); ++k) {
        const PixelBox& line = lines[aligned->order[k]];
        if (line.*along->start >= reach) {
            aligned->gaps.push_back({reach, line.*along->start});
            aligned->gapNext.push_back(k);
        }
        reach = std::max(reach, line.*along->end);
    }
    return aligned;
}

/// The parts of `box` when it is cut along `axis` at `cuts`, ascending, with the indexes of `lines` that each holds.
std::vector<Waiting> partsHolding(const PixelBox& box, Axis axis, const std::vector<int>& cuts, const Boxes& lines,
                                  const std::vector<int>& inner) {
    std::vector<Waiting> parts;
    for (const PixelBox& part : cutAt(box, axis, cuts))
        parts.push_back(holding(part, std::vector<int>{}));
    for (const int i : inner) {
        ++cutSteps;
        const PixelBox& line = lines[i];
        // The last part that starts at or before the line, and those before it that end where it ends, as an empty
        // line on a cut would.
        int part = static_cast<int>(std::ranges::upper_bound(cuts, line.*axis.start) - cuts.begin());
        std::vector<int> holding;
        for (; part >= 0 && parts[part].box.*axis.end >= line.*axis.end; --part) {
            if (parts[part].box.contains(line))
                holding.push_back(part);
        }
        std::for_each(holding.rbegin(), holding.rend(), [&](int held) { parts[held].lines.push_back(i); });
    }
    return parts;
}

/// The same parts for a run of aligned lines, which the cuts at `cutGaps`, in gaps of the run, part into runs.
std::vector<Waiting> partsOfRun(const PixelBox& box, const Run& run, const std::vector<int>& cuts,
                                const std::vector<int>& cutGaps) {
    std::vector<Waiting> parts;
    const Boxes pieces = cutAt(box, run.lines->along, cuts);
    int from = run.from;
    int firstGap = run.firstGap;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        ++cutSteps;
        const bool last = k == cuts.size();
        const int to = last ? run.to : run.lines->gapNext[cutGaps[k]];
        const int endGap = last ? run.endGap : cutGaps[k];
        parts.push_back(holding(pieces[k], Run{run.lines, from, to, firstGap, endGap}));
        from = to;
        firstGap = endGap + 1;
    }
    return parts;
}

/// `splitBox` for a run of aligned lines: no gap parts them across, so the cut is at the first known boundary in a gap
/// of the run, else at every gap, else none.
std::vector<Waiting> splitRun(const PixelBox& box, const Run& run, const Boundaries& known) {
    if (run.to - run.from < 2)
        return {holding(box, run)};
    const Positions& positions = run.lines->along.start == kRows.start ? known.rows : known.columns;
    for (int g = run.firstGap; g < run.endGap; ++g) {
        ++cutSteps;
        const Gap& gap = run.lines->gaps[g];
        const int index = positions.indexOf(gap.first);
        if (index < positions.size() && positions[index] <= gap.last)
            return partsOfRun(box, run, {positions[index]}, {g});
    }
    std::vector<int> cuts;
    std::vector<int> cutGaps;
    for (int g = run.firstGap; g < run.endGap; ++g) {
        cuts.push_back(run.lines->gaps[g].last);
        cutGaps.push_back(g);
    }
    return partsOfRun(box, run, cuts, cutGaps);
}

/// `splitBox` for lines given by their indexes, with the lines that each part holds.
std::vector<Waiting> splitLines(const PixelBox& box, const Boxes& lines, const std::vector<int>& inner,
                                const Boundaries& known) {
    Boxes boxes;
    for (const int i : inner)
        boxes.push_back(lines[i]);
    cutSteps += boxes.size();
    if (boxes.size() < 2)
        return {holding(box, inner)};
    const std::vector<Gap> rowGaps = findGaps(boxes, kRows);
    if (const auto y = firstFreeCut(rowGaps, known.rows))
        return partsHolding(box, kRows, {*y}, lines, inner);
    const std::vector<Gap> columnGaps = findGaps(boxes, kColumns);
    if (const auto x = firstFreeCut(columnGaps, known.columns))
        return partsHolding(box, kColumns, {*x}, lines, inner);
    return rowGaps.empty() ? partsHolding(box, kColumns, lineStarts(columnGaps), lines, inner)
                           : partsHolding(box, kRows, lineStarts(rowGaps), lines, inner);
}

}  // namespace

Boxes xyCut(const Boxes& lines, Boundaries& known, const PixelBox& box, CutOrder order) {
    // Cutting a box often takes off one line at a time, as a row of words does where the columns of the rows above
    // are known. The lines of a box that share a stretch of one axis are therefore sorted once, and the parts cut from
    // them hold runs of that order, so that no part sorts its lines again.
    std::vector<std::unique_ptr<AlignedLines>> alignments;
    const auto waitingFor = [&](Waiting part) {
        if (!part.run.lines) {
            if (std::unique_ptr<AlignedLines> aligned = alignedLines(lines, part.lines)) {
                const int gaps = static_cast<int>(aligned->gaps.size());
                part.run = {aligned.get(), 0, static_cast<int>(aligned->order.size()), 0, gaps};
                alignments.push_back(std::move(aligned));
            }
        }
        return part;
    };

    std::vector<int> all;
    for (int i = 0; i < std::ssize(lines); ++i) {
        if (box.contains(lines[i]))
            all.push_back(i);
    }
    cutSteps += lines.size();
    Boxes finished;
    std::vector<Waiting> waiting{waitingFor(holding(box, std::move(all)))};
    while (!waiting.empty() && !isCancelled()) {
        const Waiting current = std::move(waiting.back());
        waiting.pop_back();

        std::vector<Waiting> parts = current.run.lines ? splitRun(current.box, current.run, known)
                                                       : splitLines(current.box, lines, current.lines, known);
        if (parts.size() > 1) {
            if (order == CutOrder::FirstPartFirst)
                std::ranges::reverse(parts);
            for (Waiting& part : parts)
                waiting.push_back(waitingFor(std::move(part)));
            continue;
        }
        std::vector<int> inner = current.lines;
        if (current.run.lines) {
            inner.assign(current.run.lines->order.begin() + current.run.from,
                         current.run.lines->order.begin() + current.run.to);
            std::ranges::sort(inner);
        }
        if (inner.size() < 2) {
            finished.push_back(current.box);
            known.columns.add(current.box.left);
            known.rows.add(current.box.top);
        } else {
            // The lines interlock like a pinwheel, so each becomes a box by itself.
            for (const int i : inner) {
                finished.push_back(lines[i]);
                known.addRectEdges(lines[i]);
            }
        }
    }
    return finished;
}

std::size_t xyCutStepsForTest() {
    return cutSteps;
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
