#include "layout/line_splitting.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/job_state.h"
#include "layout/box_tree.h"

namespace lumvex {
namespace {

// In pixels.
constexpr int kBaselineJump = 5;   // a span that starts or ends further up or down than this begins a new line
constexpr int kSlightOverlap = 9;  // lines that overlap up to this are only set tightly

/// Indexes of the spans before which a line is split.
using Cuts = std::set<int>;

/// Cuts the line before each of its spans in `cuts`, up to the first cut that would leave a part without spans.
void splitLineAtSpans(QList<TextLine>& lines, int index, Cuts cuts) {
    if (index < 0 || index >= lines.size())
        return;
    const TextLine whole = lines[index];
    cuts.erase(std::find_if(cuts.begin(), cuts.end(), [&](int cut) { return cut < 1 || cut >= whole.spanCount(); }),
               cuts.end());
    const auto part = [&](int start, int end) {
        TextLine line{.spans = whole.spans.mid(start, end - start), .mark = whole.mark};
        line.fitBoxToSpans();
        return line;
    };
    for (auto cut = cuts.begin(); cut != cuts.end(); ++cut) {
        if (cut == cuts.begin())
            lines[index] = part(0, *cut);
        const auto next = std::next(cut);
        lines.append(part(*cut, next == cuts.end() ? whole.spanCount() : *next));
    }
}

/// True when `span` goes on with the text of `reference` as a raised or lowered figure or a sign of another face does:
/// it is set in another size or face, it touches the span before it, closer than a word space (a quarter of the lower
/// box's height), and most of the lower of its box and that of `reference` lies within the height of the other. The
/// text it goes on with holds a letter or a digit: a list's bullet or dash stands apart, as does text of a neighbouring
/// cell, further off or above or below.
bool continuesText(const TextSpan& reference, const TextSpan& previous, const TextSpan& span) {
    if (span.fontSize == reference.fontSize && span.fontName == reference.fontName)
        return false;
    const PixelBox& box = span.box;
    const int lower = std::min(reference.box.height(), box.height());
    const int shared = std::min(reference.box.bottom, box.bottom) - std::max(reference.box.top, box.top);
    return 4 * (box.left - previous.box.right) < lower && 2 * shared >= lower &&
           std::any_of(reference.text.begin(), reference.text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

Cuts findBaselineJumps(const TextLine& line) {
    Cuts cuts;
    const TextSpan* reference = &line.spans.first();
    for (int i = 1; i < line.spanCount(); ++i) {
        const TextSpan& span = line.spans[i];
        if (continuesText(*reference, line.spans[i - 1], span))
            continue;
        if (std::abs(reference->box.top - span.box.top) > kBaselineJump ||
            std::abs(reference->box.bottom - span.box.bottom) > kBaselineJump) {
            cuts.insert(i);
            reference = &span;
        }
    }
    return cuts;
}

thread_local std::size_t stepsTaken = 0;

/// Where the spans of a line lie along it, as the furthest start of each span and those before it, which never falls,
/// so that the leading spans that start at or left of a place are found by a binary search.
class LeadingSpans {
public:
    explicit LeadingSpans(const TextLine& line) {
        int furthest = INT_MIN;
        for (const TextSpan& span : line.spans) {
            furthest = std::max(furthest, span.box.left);
            furthestStarts_.push_back(furthest);
        }
    }

    /// The last of the line's leading spans that start at or left of `x`, or -1: before the first span that starts
    /// right of it, which is where the furthest start first passes `x`.
    int lastAt(int x) const {
        stepsTaken += std::bit_width(furthestStarts_.size());
        return static_cast<int>(std::ranges::upper_bound(furthestStarts_, x) - furthestStarts_.begin()) - 1;
    }

private:
    std::vector<int> furthestStarts_;
};

/// How far two lines have come at one place, as indexes of their spans.
struct SpanPair {
    int upper = -1;
    int lower = -1;
};

/// The pairs at the right edge of each span of either line, by that edge.
std::map<int, SpanPair> pairSpans(const TextLine& upper, const TextLine& lower) {
    const LeadingSpans upperStarts(upper);
    const LeadingSpans lowerStarts(lower);
    std::map<int, SpanPair> pairs;
    for (int i = 0; i < upper.spanCount(); ++i) {
        const int x = upper.spans[i].box.right;
        pairs.emplace(x, SpanPair{.upper = i, .lower = lowerStarts.lastAt(x)});
    }
    for (int i = 0; i < lower.spanCount(); ++i) {
        const int x = lower.spans[i].box.right;
        pairs.emplace(x, SpanPair{.upper = upperStarts.lastAt(x), .lower = i});
    }
    return pairs;
}

/// Pairs of spans side by side that one search may weigh, per span of the two lines, before it gives up and the lines
/// are cut as any two that overlap this far. The spans of a line stand one after the other, so that each meets about
/// one or two of the other line's; only spans drawn over one another meet more.
constexpr std::size_t kPairsPerSpan = 4;
constexpr std::size_t kLeastPairs = 64;

/// The spans of a line by where they start, with the furthest right end of each stretch of them in a tree, so that
/// those that share a stretch across the page with a span of the other line are found without passing all the others.
class SpansByPlace {
public:
    explicit SpansByPlace(const TextLine& line) {
        for (const TextSpan& span : line.spans)
            spans_.push_back(&span);
        std::ranges::sort(spans_, {}, [](const TextSpan* span) { return span->box.left; });
        while (leaves_ < spans_.size())
            leaves_ *= 2;
        reach_.assign(2 * leaves_, INT_MIN);
        for (std::size_t i = 0; i < spans_.size(); ++i)
            reach_[leaves_ + i] = spans_[i]->box.right;
        for (std::size_t i = leaves_ - 1; i > 0; --i)
            reach_[i] = std::max(reach_[2 * i], reach_[2 * i + 1]);
    }

    /// Calls `meets` with each span that starts before `right` and ends after `left` until it returns true, and then
    /// returns true; false when none does, and nothing when `budget` runs out, which each span met draws on.
    template <typename Meets>
    std::optional<bool> anyBeside(int left, int right, std::size_t& budget, const Meets& meets) const {
        const auto before = static_cast<std::size_t>(
            std::ranges::partition_point(spans_, [&](const TextSpan* span) { return span->box.left < right; }) -
            spans_.begin());
        return anyIn(1, 0, leaves_, before, left, budget, meets);
    }

private:
    /// The same within node `node`, which holds the spans from `from` up to `to`, of which those before `before` count.
    template <typename Meets>
    std::optional<bool> anyIn(std::size_t node, std::size_t from, std::size_t to, std::size_t before, int left,
                              std::size_t& budget, const Meets& meets) const {
        ++stepsTaken;
        if (from >= before || reach_[node] <= left)
            return false;
        if (node >= leaves_) {
            if (budget == 0)
                return std::nullopt;
            --budget;
            return meets(*spans_[from]);
        }
        const std::size_t middle = (from + to) / 2;
        const std::optional<bool> first = anyIn(2 * node, from, middle, before, left, budget, meets);
        if (!first || *first)
            return first;
        return anyIn(2 * node + 1, middle, to, before, left, budget, meets);
    }

    std::vector<const TextSpan*> spans_;
    std::size_t leaves_ = 1;
    std::vector<int> reach_;  ///< of each node, the furthest right end of the spans below it
};

/// Whether a span of one line comes down into a span of the other that stands above or below it, by more than a slight
/// overlap. The boxes of lines also meet where a tall sign of a formula, whose box reaches far beyond its ink, stands
/// beside the other line's words rather than over them: that leaves both lines whole. A mark taller than the words that
/// opens a line, as a list's bullet does beside the indented lines after it, still collides and stands apart. Spans
/// drawn over one another beyond what a search may weigh count as colliding, as any two lines overlapping this far did.
bool spansCollide(const TextLine& upper, const TextLine& lower) {
    const auto reaches = [](const TextSpan& above, const TextSpan& below) {
        return above.box.bottom - below.box.top > kSlightOverlap;
    };
    const auto isTallMarker = [](const TextLine& line) {
        return line.spanCount() > 1 && line.spans[0].box.height() > line.spans[1].box.height() + kSlightOverlap;
    };
    if (isTallMarker(upper) &&
        std::ranges::any_of(lower.spans, [&](const TextSpan& below) { return reaches(upper.spans.first(), below); }))
        return true;
    if (isTallMarker(lower) &&
        std::ranges::any_of(upper.spans, [&](const TextSpan& above) { return reaches(above, lower.spans.first()); }))
        return true;

    const SpansByPlace below(lower);
    std::size_t budget = kPairsPerSpan * static_cast<std::size_t>(upper.spanCount() + lower.spanCount()) + kLeastPairs;
    for (const TextSpan& above : upper.spans) {
        const std::optional<bool> meets = below.anyBeside(above.box.left, above.box.right, budget,
                                                          [&](const TextSpan& span) { return reaches(above, span); });
        if (meets.value_or(true))
            return true;
    }
    return false;
}

/// Walks along two lines and splits both wherever the upper one has come down into the lower one.
void cutCollidingLines(QList<TextLine>& lines, int a, int b) {
    if (lines[b].box.top < lines[a].box.top)
        std::swap(a, b);
    const TextLine upper = lines[a];
    const TextLine lower = lines[b];

    Cuts upperCuts;
    Cuts lowerCuts;
    int upperBottom = 0;
    int lowerTop = INT_MAX;
    SpanPair last;
    for (const auto& [x, pair] : pairSpans(upper, lower)) {
        for (int i = last.upper + 1; i <= pair.upper; ++i)
            upperBottom = std::max(upperBottom, upper.spans[i].box.bottom);
        for (int i = last.lower + 1; i <= pair.lower; ++i)
            lowerTop = std::min(lowerTop, lower.spans[i].box.top);
        last = pair;

        if (lowerTop >= upperBottom)
            continue;
        if (pair.upper > 0 && upperCuts.insert(pair.upper).second)
            upperBottom = upper.spans[pair.upper].box.bottom;
        if (pair.lower > 0 && lowerCuts.insert(pair.lower).second)
            lowerTop = lower.spans[pair.lower].box.top;
    }
    splitLineAtSpans(lines, a, upperCuts);
    splitLineAtSpans(lines, b, lowerCuts);
}

/// Where a line's box may come to stand while lines are settled: its own box and those of its spans.
PixelBox reachOf(const TextLine& line) {
    PixelBox reach = line.box.normalized();
    for (const TextSpan& span : line.spans)
        reach = reach.united(span.box.normalized());
    return reach;
}

}  // namespace

void splitLinesAtBaselineJumps(QList<TextLine>& lines) {
    for (int i = 0, count = lines.size(); i < count; ++i)
        splitLineAtSpans(lines, i, findBaselineJumps(lines[i]));
}

void separateOverlappingLines(QList<TextLine>& lines) {
    const int count = lines.size();
    // Settling two lines moves their boxes only within where the lines and their spans stood, except where a taller
    // upper line reaches below the lower one, whose top then passes its bottom: the tree follows such a box. So each
    // pair is settled in the order of the lines, as every pair would be, but only where the two can still overlap.
    std::vector<PixelBox> reaches;
    reaches.reserve(static_cast<std::size_t>(count));
    for (const TextLine& line : std::as_const(lines))
        reaches.push_back(reachOf(line));
    BoxTree tree(reaches);
    const auto follow = [&](int index) { tree.widen(index, lines[index].box); };
    for (int i = 0; i < count && !isCancelled(); ++i) {
        PixelBox reach = tree.box(i);
        std::vector<int> near = tree.meeting(reach, i);
        for (std::size_t n = 0; n < near.size(); ++n) {
            const int k = near[n];
            ++stepsTaken;
            PixelBox& first = lines[i].box;
            PixelBox& second = lines[k].box;
            if (!first.overlaps(second) || first.contains(second) || second.contains(first))
                continue;

            const bool firstAbove = first.top < second.top;
            PixelBox& upper = firstAbove ? first : second;
            PixelBox& lower = firstAbove ? second : first;
            const int overlap = std::abs(upper.bottom - lower.top);
            if (overlap <= kSlightOverlap || !spansCollide(lines[firstAbove ? i : k], lines[firstAbove ? k : i])) {
                upper.bottom -= overlap / 2;
                lower.top = upper.bottom;
            } else {
                cutCollidingLines(lines, i, k);
            }
            follow(i);
            follow(k);
            if (tree.box(i) != reach) {
                reach = tree.box(i);
                near.resize(n + 1);
                std::ranges::copy(tree.meeting(reach, k), std::back_inserter(near));
            }
        }
    }
}

std::size_t collisionStepsForTest() {
    return stepsTaken;
}

}  // namespace lumvex
