#include "model/column_gutters.h"

#include <algorithm>
#include <cstdlib>

#include "base/characters.h"
#include "base/units.h"

namespace lumvex {
namespace {

/// The narrowest gutter, in ems of the larger text beside it. Columns are set at least about an em apart, while word
/// spaces take a quarter to a third of one; justified lines that stretch them further have words of their neighbours
/// across them.
constexpr double kGutterEms = 0.6;
/// A gap this many ems wide is a gutter whatever its neighbours hold: no justified line stretches a space so far, while
/// a heading's page number stands that far from it above a row of leader dots.
constexpr double kWideGutterEms = 2.5;
/// A neighbour shows a column where one of its lines starts at most this many ems either side of where the row's part
/// does: an indented first line or a list's items.
constexpr double kColumnStartEms = 3;
/// A gutter is at least this many times as wide as the widest word space of its row.
constexpr double kGutterOverSpaces = 1.5;

double emPixels(const TextSpan& span, float dpi) {
    return span.fontSize * dpi / kPointsPerInch;
}

/// The widest space of the row that is no gutter by its width alone: a space character within a span, or a gap
/// between two runs that is narrower than an em.
double widestWordSpace(const FlowRow& row, float dpi) {
    double widest = 0;
    for (std::size_t i = 0; i < row.runs.size(); ++i) {
        const TextSpan& span = row.runs[i].span;
        if (span.charBoxes.size() == span.text.size()) {
            for (int c = 0; c < span.text.size(); ++c) {
                if (isSpaceU16(span.text[c].unicode()))
                    widest = std::max(widest, static_cast<double>(span.charBoxes[c].width()));
            }
        }
        if (i > 0 && row.runs[i].gap < kGutterEms * emPixels(span, dpi))
            widest = std::max(widest, static_cast<double>(row.runs[i].gap));
    }
    return widest;
}

/// True when the span's character boxes tell where its letters lie. They stay in page pixels when the span moves, so
/// they count from the span's own left edge.
bool hasLetterBoxes(const TextSpan& span) {
    return !span.runsSideways() && !span.charBoxes.isEmpty() && span.charBoxes.size() == span.text.size();
}

/// Where the span's letters end, spaces after them aside.
int letterRight(const TextSpan& span) {
    if (!hasLetterBoxes(span))
        return span.box.right;
    const int shift = span.box.left - span.charBoxes.front().left;
    for (int c = span.text.size() - 1; c >= 0; --c) {
        if (!isSpaceU16(span.text[c].unicode()))
            return std::clamp(span.charBoxes[c].right + shift, span.box.left, span.box.right);
    }
    return span.box.right;
}

/// Where the span's letters begin, spaces before them aside.
int letterLeft(const TextSpan& span) {
    if (!hasLetterBoxes(span))
        return span.box.left;
    const int shift = span.box.left - span.charBoxes.front().left;
    for (int c = 0; c < span.text.size(); ++c) {
        if (!isSpaceU16(span.text[c].unicode()))
            return std::clamp(span.charBoxes[c].left + shift, span.box.left, span.box.right);
    }
    return span.box.left;
}

/// True when a run of `row` starts its letters within `reach` of `x`.
bool startsNear(const FlowRow& row, int x, double reach) {
    return std::ranges::any_of(row.runs,
                               [&](const FlowRun& run) { return std::abs(letterLeft(run.span) - x) <= reach; });
}

/// The widest stretch of [`first`, `last`] that no run of `row` covers.
int widestOpening(const FlowRow& row, int first, int last) {
    std::vector<std::pair<int, int>> covered;
    for (const FlowRun& run : row.runs) {
        const int left = letterLeft(run.span);
        const int right = letterRight(run.span);
        if (right > first && left < last)
            covered.emplace_back(std::max(left, first), std::min(right, last));
    }
    std::ranges::sort(covered);
    int widest = 0;
    int reach = first;
    for (const auto& [left, right] : covered) {
        widest = std::max(widest, left - reach);
        reach = std::max(reach, right);
    }
    return std::max(widest, last - reach);
}

}  // namespace

std::vector<std::span<const FlowRun>> columnPartsOf(const FlowRow& row, const FlowRow* above, const FlowRow* below,
                                                    float dpi, bool onlyByNeighbours) {
    const std::span<const FlowRun> runs(row.runs);
    std::vector<std::span<const FlowRun>> parts;
    if (runs.empty())
        return parts;
    const double wordSpace = widestWordSpace(row, dpi);
    std::size_t start = 0;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        const TextSpan& before = runs[i - 1].span;
        const TextSpan& after = runs[i].span;
        const int first = letterRight(before);
        const int last = letterLeft(after);
        const double em = std::max(emPixels(before, dpi), emPixels(after, dpi));
        const double least = std::max(kGutterEms * em, kGutterOverSpaces * wordSpace);
        const auto shows = [&](const FlowRow* neighbour) {
            return !neighbour || (widestOpening(*neighbour, first, last) >= least &&
                                  startsNear(*neighbour, last, kColumnStartEms * em));
        };
        const int width = last - first;
        const bool isGutter = onlyByNeighbours ? (above || below) && shows(above) && shows(below)
                                               : width >= kWideGutterEms * em || shows(above) || shows(below);
        if (width >= least && isGutter) {
            parts.push_back(runs.subspan(start, i - start));
            start = i;
        }
    }
    parts.push_back(runs.subspan(start));
    return parts;
}

}  // namespace lumvex
