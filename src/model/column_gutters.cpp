#include "model/column_gutters.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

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

thread_local std::size_t stepsTaken = 0;
thread_local std::size_t columnBoxSteps = 0;

/// Steps of a binary search through `count` entries.
std::size_t searchSteps(std::size_t count) {
    return std::bit_width(count) + 1;
}

/// Where the letters of a neighbouring row lie, sorted by where they start, so that how wide the row leaves a stretch
/// open, and whether one of its lines starts near a place, take about log N steps each, however its runs lie: they
/// may overlap, or come out of order, as a raised figure or text drawn back over a line does.
class RowLetters {
public:
    explicit RowLetters(const FlowRow& row) {
        for (const FlowRun& run : row.runs)
            letters_.push_back({letterLeft(run.span), letterRight(run.span)});
        std::ranges::sort(letters_);
        const std::size_t count = letters_.size();
        stepsTaken += count * searchSteps(count);

        // How far right the letters that start before each one reach, and how far it starts beyond that.
        reachBefore_.resize(count);
        std::vector<long long> gains(count);
        int reach = INT_MIN;
        for (std::size_t i = 0, first = 0; i < count; ++i) {
            for (; letters_[first].left < letters_[i].left; ++first)
                reach = std::max(reach, letters_[first].right);
            reachBefore_[i] = reach;
            gains[i] = static_cast<long long>(letters_[i].left) - reach;
        }
        reachUpTo_.resize(count + 1, INT_MIN);
        for (std::size_t i = 0; i < count; ++i)
            reachUpTo_[i + 1] = std::max(reachUpTo_[i], letters_[i].right);

        // Level k holds the largest gain of each stretch of 2^k letters.
        largestGains_.push_back(std::move(gains));
        for (std::size_t width = 1; 2 * width <= count; width *= 2) {
            const std::vector<long long>& last = largestGains_.back();
            std::vector<long long> next(count - 2 * width + 1);
            for (std::size_t i = 0; i < next.size(); ++i)
                next[i] = std::max(last[i], last[i + width]);
            largestGains_.push_back(std::move(next));
        }
    }

    /// True when a run of the row starts its letters within `reach` of `x`.
    bool startsNear(int x, double reach) const {
        stepsTaken += searchSteps(letters_.size());
        const auto near = std::ranges::partition_point(letters_, [&](const Letters& l) { return x - l.left > reach; });
        return near != letters_.end() && std::abs(near->left - x) <= reach;
    }

    /// The widest stretch of [`first`, `last`] that no run of the row covers; `first` is at most `last`.
    int widestOpening(int first, int last) const {
        stepsTaken += 3 * searchSteps(letters_.size());
        const auto clamped = [&](int reach) { return std::max(first, std::min(last, reach)); };
        // The letters that start within the stretch, and of them those after letters that reach past its start.
        const auto starts = [&](const auto& before) {
            return static_cast<std::size_t>(std::ranges::partition_point(letters_, before) - letters_.begin());
        };
        const std::size_t from = starts([&](const Letters& l) { return l.left <= first; });
        const std::size_t to = starts([&](const Letters& l) { return l.left < last; });
        const std::size_t covered =
            static_cast<std::size_t>(std::partition_point(reachBefore_.begin() + from, reachBefore_.begin() + to,
                                                          [&](int reach) { return reach <= first; }) -
                                     reachBefore_.begin());
        long long widest = last - clamped(reachUpTo_[to]);
        if (covered > from)
            widest = std::max<long long>(widest, letters_[covered - 1].left - first);
        if (covered < to) {
            const int level = std::bit_width(to - covered) - 1;
            const std::vector<long long>& gains = largestGains_[level];
            widest = std::max({widest, gains[covered], gains[to - (std::size_t{1} << level)]});
        }
        return static_cast<int>(std::max<long long>(widest, 0));
    }

private:
    struct Letters {
        int left = 0;
        int right = 0;

        auto operator<=>(const Letters&) const = default;
    };

    std::vector<Letters> letters_;
    std::vector<int> reachBefore_;  ///< of each, the furthest right end of those that start further left
    std::vector<int> reachUpTo_;    ///< of each count, the furthest right end of that many first letters
    std::vector<std::vector<long long>> largestGains_;
};

}  // namespace

std::vector<std::span<const FlowRun>> columnPartsOf(const FlowRow& row, const FlowRow* above, const FlowRow* below,
                                                    float dpi, const GutterRules& rules) {
    const std::span<const FlowRun> runs(row.runs);
    std::vector<std::span<const FlowRun>> parts;
    if (runs.empty())
        return parts;
    const double wordSpace = widestWordSpace(row, dpi);
    const auto emBefore = [&](std::size_t i) {
        return std::max(emPixels(runs[i - 1].span, dpi), emPixels(runs[i].span, dpi));
    };
    const auto leastGutter = [&](std::size_t i) {
        return std::max(kGutterEms * emBefore(i), kGutterOverSpaces * wordSpace);
    };
    // Of each run, where the letters end that follow it up to the next gap as wide as a gutter: how far the text after
    // a gap reaches before it could part again.
    std::vector<int> reachAfter(runs.size());
    for (std::size_t i = runs.size(); i-- > 0;) {
        reachAfter[i] = letterRight(runs[i].span);
        if (i + 1 < runs.size() && letterLeft(runs[i + 1].span) - letterRight(runs[i].span) < leastGutter(i + 1))
            reachAfter[i] = std::max(reachAfter[i], reachAfter[i + 1]);
    }
    // Built when a gap is first wide enough to ask.
    std::optional<RowLetters> lettersAbove;
    std::optional<RowLetters> lettersBelow;
    const auto lettersOf = [](std::optional<RowLetters>& letters, const FlowRow& neighbour) -> const RowLetters& {
        if (!letters)
            letters.emplace(neighbour);
        return *letters;
    };
    std::size_t start = 0;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        const TextSpan& after = runs[i].span;
        const int first = letterRight(runs[i - 1].span);
        const int last = letterLeft(after);
        const double em = emBefore(i);
        const double least = leastGutter(i);
        const int width = last - first;
        if (width < least)
            continue;
        const auto opensBy = [&](const FlowRow* neighbour, std::optional<RowLetters>& letters, double wide) {
            return !neighbour || lettersOf(letters, *neighbour).widestOpening(first, last) >= wide;
        };
        const auto opens = [&](const FlowRow* neighbour, std::optional<RowLetters>& letters) {
            return opensBy(neighbour, letters, least);
        };
        const auto shows = [&](const FlowRow* neighbour, std::optional<RowLetters>& letters) {
            return opens(neighbour, letters) &&
                   (!neighbour || lettersOf(letters, *neighbour).startsNear(last, kColumnStartEms * em));
        };
        // Text after the gap that begins at a column of the frame starts that column where the text before ends no
        // further right than beside that column's gutter elsewhere, or where the neighbours leave the gap open.
        const auto startsFrameColumn = [&] {
            const int left = std::max(after.box.left, 0);
            return rules.columns &&
                   (rules.columns->parts(runs[i - 1].span.box.right, left) ||
                    (rules.columns->reaches(left) && opens(above, lettersAbove) && opens(below, lettersBelow)));
        };
        bool isGutter = false;
        if (!rules.onlyByNeighbours) {
            isGutter = width >= kWideGutterEms * em || shows(above, lettersAbove) || shows(below, lettersBelow);
        } else {
            const TextSpan& opening = runs[start].span;
            const bool partsTextColumns = first - letterLeft(opening) >= kTextColumnEms * emPixels(opening, dpi) &&
                                          reachAfter[i] - last >= kTextColumnEms * emPixels(after, dpi);
            isGutter = ((above || below) && shows(above, lettersAbove) && shows(below, lettersBelow)) ||
                       (partsTextColumns && width >= kWideGutterEms * em &&
                        (opensBy(above, lettersAbove, width) || opensBy(below, lettersBelow, width))) ||
                       startsFrameColumn();
        }
        if (isGutter) {
            parts.push_back(runs.subspan(start, i - start));
            start = i;
        }
    }
    parts.push_back(runs.subspan(start));
    return parts;
}

std::size_t columnBoxStepsForTest() {
    return columnBoxSteps;
}

namespace detail {
void countColumnBoxSteps(std::size_t steps) {
    columnBoxSteps += steps;
}
}  // namespace detail

FrameColumns::FrameColumns(std::vector<Column> columns) : columns_(std::move(columns)) {
    std::ranges::sort(columns_, {}, &Column::left);
    std::vector<int> level;
    for (const Column& column : columns_)
        level.push_back(column.textRight);
    furthestText_.push_back(std::move(level));
    for (std::size_t width = 1; 2 * width <= columns_.size(); width *= 2) {
        const std::vector<int>& last = furthestText_.back();
        std::vector<int> next(columns_.size() - 2 * width + 1);
        for (std::size_t i = 0; i < next.size(); ++i)
            next[i] = std::max(last[i], last[i + width]);
        furthestText_.push_back(std::move(next));
    }
}

std::size_t FrameColumns::firstReaching(int left) const {
    return static_cast<std::size_t>(std::ranges::lower_bound(columns_, left - kColumnReachPixels, {}, &Column::left) -
                                    columns_.begin());
}

bool FrameColumns::reaches(int left) const {
    const std::size_t first = firstReaching(left);
    return first < columns_.size() && columns_[first].left <= left;
}

int FrameColumns::leftmostReaching(int left) const {
    return reaches(left) ? columns_[firstReaching(left)].left : left;
}

bool FrameColumns::parts(int textRight, int left) const {
    // The columns that reach `left`, and of them the one whose text before it reaches furthest.
    const std::size_t from = firstReaching(left);
    const auto to =
        static_cast<std::size_t>(std::ranges::upper_bound(columns_, left, {}, &Column::left) - columns_.begin());
    if (from >= to)
        return false;
    const int level = std::bit_width(to - from) - 1;
    const std::vector<int>& furthest = furthestText_[level];
    return std::max(furthest[from], furthest[to - (std::size_t{1} << level)]) >= textRight;
}

std::size_t gutterStepsForTest() {
    return stepsTaken;
}

}  // namespace lumvex
