#include "layout/line_splitting.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>

#include "base/job_state.h"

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

/// The last of the line's leading spans that start at or left of `x`, or -1.
int spanIndexAtX(const TextLine& line, int x) {
    const auto beyond =
        std::find_if(line.spans.begin(), line.spans.end(), [&](const TextSpan& span) { return span.box.left > x; });
    return static_cast<int>(beyond - line.spans.begin()) - 1;
}

/// How far two lines have come at one place, as indexes of their spans.
struct SpanPair {
    int upper = -1;
    int lower = -1;
};

/// The pairs at the right edge of each span of either line, by that edge.
std::map<int, SpanPair> pairSpans(const TextLine& upper, const TextLine& lower) {
    std::map<int, SpanPair> pairs;
    for (int i = 0; i < upper.spanCount(); ++i) {
        const int x = upper.spans[i].box.right;
        pairs.emplace(x, SpanPair{.upper = i, .lower = spanIndexAtX(lower, x)});
    }
    for (int i = 0; i < lower.spanCount(); ++i) {
        const int x = lower.spans[i].box.right;
        pairs.emplace(x, SpanPair{.upper = spanIndexAtX(upper, x), .lower = i});
    }
    return pairs;
}

/// Whether a span of one line comes down into a span of the other that stands above or below it, by more than a slight
/// overlap. The boxes of lines also meet where a tall sign of a formula, whose box reaches far beyond its ink, stands
/// beside the other line's words rather than over them: that leaves both lines whole. A mark taller than the words that
/// opens a line, as a list's bullet does beside the indented lines after it, still collides and stands apart.
bool spansCollide(const TextLine& upper, const TextLine& lower) {
    const auto isTallMarker = [](const TextLine& line, const TextSpan& span) {
        return &span == &line.spans.first() && line.spanCount() > 1 &&
               span.box.height() > line.spans[1].box.height() + kSlightOverlap;
    };
    for (const TextSpan& above : upper.spans) {
        for (const TextSpan& below : lower.spans) {
            const bool opens = isTallMarker(upper, above) || isTallMarker(lower, below);
            if ((opens || (above.box.left < below.box.right && below.box.left < above.box.right)) &&
                above.box.bottom - below.box.top > kSlightOverlap)
                return true;
        }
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

}  // namespace

void splitLinesAtBaselineJumps(QList<TextLine>& lines) {
    for (int i = 0, count = lines.size(); i < count; ++i)
        splitLineAtSpans(lines, i, findBaselineJumps(lines[i]));
}

void separateOverlappingLines(QList<TextLine>& lines) {
    const int count = lines.size();
    for (int i = 0; i < count && !isCancelled(); ++i) {
        for (int k = i + 1; k < count; ++k) {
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
        }
    }
}

}  // namespace lumvex
