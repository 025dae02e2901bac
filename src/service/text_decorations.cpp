#include "service/text_decorations.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "base/job_state.h"
#include "base/units.h"

namespace lumvex {
namespace {

thread_local size_t searchSteps = 0;

/// A bar with text over less than this share of it is a rule of a table or a form, which an underline cannot replace.
constexpr double kUnderlinedShare = 0.75;
/// In font sizes. An underline has ink over all of it but the spaces between words; a rule under a row of cells has
/// the gaps between them, however many blanks the page draws there.
constexpr double kWidestBareStretch = 1.0;
/// A bar runs under a letter when it runs under all of it but this part of its width at either end: an underline runs
/// under the whole of each of its letters, and the pixel that the bar's box has on either side takes up the rounding.
constexpr int kUncoveredLetterEnd = 8;  // one eighth

/// A letter that a bar runs under: unit `unit` of span `span` of line `line`.
struct CoveredLetter {
    int line = 0;
    int span = 0;
    int unit = 0;
};

/// One thin drawing, or several that continue each other along one line.
struct UnderlineCandidate {
    PixelBox box{};  ///< a pixel wider than the drawings to the left, the top and the right
    std::vector<fz_display_node*> nodes{};
    std::vector<CoveredLetter> letters{};  ///< those that it runs under
    double textWidth = 0;
};

/// The least of the values stored at keys up to a given one, for keys from 0 to `size` - 1; `kNone` where none is.
class PrefixMinimum {
public:
    static constexpr int kNone = INT_MAX;

    explicit PrefixMinimum(size_t size) : tree_(size + 1, kNone) {}

    void store(size_t key, int value) {
        for (size_t i = key + 1; i < tree_.size(); i += i & (~i + 1))
            tree_[i] = std::min(tree_[i], value);
    }

    int leastUpTo(size_t key) const {
        int least = kNone;
        for (size_t i = key + 1; i > 0; i -= i & (~i + 1))
            least = std::min(least, tree_[i]);
        return least;
    }

private:
    std::vector<int> tree_;  // a Fenwick tree
};

/// The bars that may run under a box: those that reach across it and whose top lies within a band of rows. Each bar
/// is filed under about log N nodes of two trees over the places where bars start and end, so that finding those of
/// one box takes about log² N steps and one for each that it yields, however the bars lie or overlap.
class BarsByPlace {
public:
    explicit BarsByPlace(const std::vector<UnderlineCandidate>& bars) {
        for (const UnderlineCandidate& bar : bars) {
            places_.push_back(bar.box.left);
            places_.push_back(bar.box.right);
        }
        std::ranges::sort(places_);
        places_.erase(std::unique(places_.begin(), places_.end()), places_.end());
        // Node k has nodes 2k and 2k + 1 below it; the nodes from `places_.size()` up stand for places, or for the
        // stretches from each place to the next.
        const size_t leaves = places_.size();
        std::vector<std::pair<size_t, Filed>> starting;
        std::vector<std::pair<size_t, Filed>> crossing;
        for (int index = 0; index < std::ssize(bars); ++index) {
            const PixelBox& box = bars[index].box;
            const Filed filed{box.top, index};
            // Under the place where it starts and every node above it, and under the nodes that together make up
            // the stretches between places that it reaches over.
            for (size_t node = leaves + placeOf(box.left); node > 0; node /= 2)
                starting.emplace_back(node, filed);
            for (size_t from = leaves + placeOf(box.left), to = leaves + placeOf(box.right); from < to;
                 from /= 2, to /= 2) {
                if (from % 2 == 1)
                    crossing.emplace_back(from++, filed);
                if (to % 2 == 1)
                    crossing.emplace_back(--to, filed);
            }
        }
        starting_ = Tree(std::move(starting), 2 * leaves);
        crossing_ = Tree(std::move(crossing), 2 * leaves);
    }

    /// Calls `found(index)` once for each bar that starts left of `right` and ends right of `left`, and whose top is at
    /// least `top` and at most `bottom`, in no particular order.
    template <typename Found>
    void find(int left, int right, int top, int bottom, Found found) const {
        const auto yield = [&](const Tree& tree, size_t node) {
            const std::span<const Filed> filed = tree.at(node);
            searchSteps += std::bit_width(filed.size()) + 1;
            for (auto bar = std::ranges::lower_bound(filed, Filed{top, INT_MIN});
                 bar != filed.end() && bar->top <= bottom; ++bar) {
                ++searchSteps;
                found(bar->index);
            }
        };
        const size_t leaves = places_.size();
        // Those that start within the box.
        const size_t after = std::ranges::upper_bound(places_, left) - places_.begin();
        const size_t before = std::ranges::lower_bound(places_, right) - places_.begin();
        for (size_t from = leaves + after, to = leaves + std::max(after, before); from < to; from /= 2, to /= 2) {
            if (from % 2 == 1)
                yield(starting_, from++);
            if (to % 2 == 1)
                yield(starting_, --to);
        }
        // Those that start at or before its left edge and reach over the stretch between places that holds it.
        if (after > 0 && after < leaves) {
            for (size_t node = leaves + after - 1; node > 0; node /= 2)
                yield(crossing_, node);
        }
    }

private:
    struct Filed {
        int top = 0;
        int index = 0;

        auto operator<=>(const Filed&) const = default;
    };

    /// The bars filed under each node, by their tops.
    class Tree {
    public:
        Tree() = default;
        Tree(std::vector<std::pair<size_t, Filed>> filed, size_t nodes) : starts_(nodes + 1) {
            std::ranges::sort(filed);
            for (const auto& [node, bar] : filed) {
                ++starts_[node + 1];
                bars_.push_back(bar);
            }
            std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
        }

        std::span<const Filed> at(size_t node) const {
            return std::span(bars_).subspan(starts_[node], starts_[node + 1] - starts_[node]);
        }

    private:
        std::vector<size_t> starts_;  ///< where the bars of each node begin
        std::vector<Filed> bars_;
    };

    size_t placeOf(int x) const { return std::ranges::lower_bound(places_, x) - places_.begin(); }

    std::vector<int> places_;  ///< where bars start and end, from left to right
    Tree starting_;            ///< a tree over the places, of the bars that start at each
    Tree crossing_;            ///< a tree over the stretches between places, of the bars over each
};

// In points, for a font size in points.
double thinnestUnderline(double fontSize) {
    return 0.04 * fontSize;
}

double thickestUnderline(double fontSize) {
    return 0.1 * fontSize + 0.3;
}

float largestFontSize(const QList<TextLine>& lines) {
    float largest = 0;
    for (const TextLine& line : lines) {
        for (const TextSpan& span : line.spans)
            largest = std::max(largest, span.fontSize);
    }
    return std::trunc(largest);
}

bool isThinBar(const fz_display_node& node, double maxHeight) {
    const bool isFree = node.mark == CNodeUse::Background || node.mark == CNodeUse::Graphics;
    if (!isFree || node.inDefinition || !node.paintsPath() || node.height() > maxHeight)
        return false;
    const int elements = node.cmd == NodeCommand::FillPath ? kRectangleElements : kSegmentElements;
    return countPathElements(node.pathItems()) == elements;
}

std::vector<UnderlineCandidate> findCandidates(fz_marked_display_list& list, double maxHeight, float dpi, int yOffset) {
    const auto pixel = [dpi](double points, int shift) { return roundToPixel(points * dpi / kPointsPerInch + shift); };
    std::vector<UnderlineCandidate> candidates;
    for (fz_display_node& node : list.nodes) {
        if (isCancelled())
            break;
        if (isThinBar(node, maxHeight)) {
            const auto [x0, y0, x1, y1] = node.rect;
            candidates.push_back({{pixel(x0, -1), pixel(y0, yOffset - 1), pixel(x1, 1), pixel(y1, yOffset)}, {&node}});
        }
    }
    return candidates;
}

std::tuple<int, int, int> colorOf(const UnderlineCandidate& bar) {
    const RgbaColor& color = bar.nodes.front()->rgba;
    return {toColorByte(color.red), toColorByte(color.green), toColorByte(color.blue)};
}

/// Bars of one colour that continue each other along one line make one, as the border of a row of cells drawn cell
/// by cell does, or the underline of a phrase drawn run by run: the text over all of it tells which it is.
std::vector<UnderlineCandidate> joinContinuedBars(std::vector<UnderlineCandidate> bars) {
    const auto line = [](const UnderlineCandidate& bar) {
        return std::tuple(bar.box.top, bar.box.bottom, colorOf(bar));
    };
    std::ranges::sort(bars, {}, [&](const UnderlineCandidate& bar) { return std::tuple(line(bar), bar.box.left); });
    std::vector<UnderlineCandidate> joined;
    for (UnderlineCandidate& bar : bars) {
        // The boxes reach a pixel past each end, so bars that meet overlap.
        if (!joined.empty() && line(joined.back()) == line(bar) && bar.box.left < joined.back().box.right) {
            UnderlineCandidate& last = joined.back();
            last.box.right = std::max(last.box.right, bar.box.right);
            last.nodes.insert(last.nodes.end(), bar.nodes.begin(), bar.nodes.end());
        } else {
            joined.push_back(std::move(bar));
        }
    }
    return joined;
}

/// An underline need not run under a leading or a trailing space.
PixelBox boxWithoutOuterSpaces(const TextSpan& span) {
    PixelBox box = span.box;
    if (span.charCount() > 1 && span.text.startsWith(' '))
        box.left = span.charBoxes[1].left;
    if (span.charCount() > 1 && span.text.endsWith(' '))
        box.right = span.charBoxes[span.charCount() - 2].right;
    return box;
}

int middleOf(const PixelBox& box) {
    return box.top + box.height() / 2;
}

/// Whether the bar lies where an underline of the span would, in its thickness and colour, wherever it starts and
/// ends.
bool liesUnder(const UnderlineCandidate& candidate, const TextSpan& span) {
    const PixelBox& bar = candidate.box;
    if (bar.right <= span.box.left || bar.left >= span.box.right || bar.top > span.box.bottom ||
        middleOf(bar) < middleOf(span.box))
        return false;
    const fz_display_node& node = *candidate.nodes.front();
    return node.height() >= thinnestUnderline(span.fontSize) && node.height() <= thickestUnderline(span.fontSize) &&
           toColorByte(node.rgba.red) == span.red && toColorByte(node.rgba.green) == span.green &&
           toColorByte(node.rgba.blue) == span.blue;
}

bool isLetter(const TextSpan& span, int index) {
    return !span.text[index].isSpace();
}

/// For each unit of `span`, the first of `candidates` that runs under it, of those whose indices `under` lists in
/// their order; -1 for none, and for a space. A bar runs under a letter that it covers but for an eighth of its width
/// at either end. A span that runs sideways, or that lacks a box for each unit, goes whole to the first bar that runs
/// under all of it. Costs about (letters + bars) log bars, however the letters and bars overlap.
std::vector<int> barsUnderUnits(const TextSpan& span, const std::vector<UnderlineCandidate>& candidates,
                                const std::vector<int>& under) {
    const int count = span.charCount();
    std::vector<int> owners(count, -1);
    if (span.runsSideways() || span.charBoxes.size() != count) {
        const PixelBox text = boxWithoutOuterSpaces(span);
        const auto whole = std::ranges::find_if(under, [&](int index) {
            return candidates[index].box.left <= text.left && candidates[index].box.right >= text.right;
        });
        for (int i = 0; i < count && whole != under.end(); ++i)
            owners[i] = isLetter(span, i) ? *whole : -1;
        return owners;
    }

    // A bar runs under a letter when it starts at or before the letter's start and ends at or after its end, both
    // taken an eighth inwards and counted in eighths of a pixel. Going through the letters by their starts, each bar
    // that starts early enough joins the tree by its end, which finds the first of them that ends late enough.
    const auto eighths = [](int pixels) { return static_cast<long long>(pixels) * kUncoveredLetterEnd; };
    std::vector<long long> ends;
    for (const int index : under)
        ends.push_back(eighths(candidates[index].box.right));
    std::ranges::sort(ends, std::greater<>());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    const auto endsAtLeast = [&](long long end) {
        return static_cast<size_t>(std::upper_bound(ends.begin(), ends.end(), end, std::greater<>()) - ends.begin());
    };

    std::vector<int> bars = under;
    std::ranges::sort(bars, {}, [&](int index) { return candidates[index].box.left; });
    std::vector<std::pair<long long, int>> letters;  // start and unit
    for (int i = 0; i < count; ++i) {
        if (isLetter(span, i))
            letters.emplace_back(eighths(span.charBoxes[i].left) + span.charBoxes[i].width(), i);
    }
    std::ranges::sort(letters);

    PrefixMinimum firstBar(ends.size());
    auto nextBar = bars.begin();
    for (const auto& [start, unit] : letters) {
        for (; nextBar != bars.end() && eighths(candidates[*nextBar].box.left) <= start; ++nextBar)
            firstBar.store(endsAtLeast(eighths(candidates[*nextBar].box.right)) - 1, *nextBar);
        const long long end = eighths(span.charBoxes[unit].right) - span.charBoxes[unit].width();
        const size_t reaching = endsAtLeast(end);
        const int first = reaching > 0 ? firstBar.leastUpTo(reaching - 1) : PrefixMinimum::kNone;
        owners[unit] = first == PrefixMinimum::kNone ? -1 : first;
    }
    return owners;
}

/// Whether the unit `index` of `span` belongs to a word, as a letter or a digit does.
bool isWordUnit(const TextSpan& span, int index) {
    return index >= 0 && index < span.charCount() && span.text[index].isLetterOrNumber();
}

/// The letters of one span that one bar runs under.
struct SpanCover {
    int first = INT_MAX;  ///< the first unit
    int last = -1;        ///< the last unit
    int left = INT_MAX;
    int right = INT_MIN;
    int letters = 0;
};

/// Gives each bar the letters of the lines that it runs under, and the width of the text that they make up: a whole
/// span's when it runs under every letter of one. A bar that runs under part of a span must start and end between
/// words, or it is the rule of something else, such as the line over a formula below.
void coverText(std::vector<UnderlineCandidate>& candidates, const QList<TextLine>& lines) {
    const BarsByPlace byPlace(candidates);
    // A bar that lies under the lower half of a span has its top at most this far above the span's middle.
    int halfHeight = 0;
    for (const UnderlineCandidate& candidate : candidates)
        halfHeight = std::max(halfHeight, candidate.box.height() / 2);
    std::vector<int> under;
    for (int l = 0; l < lines.size(); ++l) {
        for (int s = 0; s < lines[l].spanCount(); ++s) {
            if (isCancelled())
                return;
            const TextSpan& span = lines[l].spans[s];
            under.clear();
            byPlace.find(span.box.left, span.box.right, middleOf(span.box) - halfHeight, span.box.bottom,
                         [&](int index) { under.push_back(index); });
            // In their order, which decides which of them a letter goes to.
            std::ranges::sort(under);
            std::erase_if(under, [&](int index) { return !liesUnder(candidates[index], span); });
            if (under.empty())
                continue;

            std::map<int, SpanCover> covers;
            const std::vector<int> owners = barsUnderUnits(span, candidates, under);
            int letters = 0;
            for (int u = 0; u < span.charCount(); ++u) {
                letters += isLetter(span, u);
                if (owners[u] < 0)
                    continue;
                SpanCover& cover = covers[owners[u]];
                const PixelBox& box = u < span.charBoxes.size() ? span.charBoxes[u] : span.box;
                cover = {std::min(cover.first, u), u, std::min(cover.left, box.left), std::max(cover.right, box.right),
                         cover.letters + isLetter(span, u)};
            }
            for (const auto& [index, cover] : covers) {
                const bool whole = cover.letters == letters;
                if (!whole && (isWordUnit(span, cover.first - 1) || isWordUnit(span, cover.last + 1)))
                    continue;
                for (int u = cover.first; u <= cover.last; ++u) {
                    if (owners[u] == index)
                        candidates[index].letters.push_back({l, s, u});
                }
                candidates[index].textWidth += whole ? span.box.width() : cover.right - cover.left;
            }
        }
    }
}

/// Underlines `span` where `underlined` says, a flag for each unit: all of it when every letter is underlined, else
/// the parts between the cuts where the flag changes. A space goes with the letters beside it when they agree, and is
/// not underlined when they do not, so that each part holds a letter.
void appendUnderlinedParts(const TextSpan& span, std::vector<bool> underlined, QList<TextSpan>& parts) {
    const int count = span.charCount();
    // For a space, whether the nearest letter on one side is underlined, or that there is none.
    std::vector<bool> leftUnderlined(count, true);
    std::vector<bool> rightUnderlined(count, true);
    bool everyLetter = true;
    for (int i = 0, last = -1; i < count; ++i) {
        if (isLetter(span, i)) {
            last = i;
            everyLetter = everyLetter && underlined[i];
        } else if (last >= 0) {
            leftUnderlined[i] = underlined[last];
        }
    }
    for (int i = count - 1, last = -1; i >= 0; --i) {
        if (isLetter(span, i))
            last = i;
        else if (last >= 0)
            rightUnderlined[i] = underlined[last];
    }
    if (everyLetter) {
        parts.append(span);
        parts.last().underline = true;
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!isLetter(span, i))
            underlined[i] = leftUnderlined[i] && rightUnderlined[i];
    }
    for (int start = 0; start < count;) {
        int end = start + 1;
        while (end < count && underlined[end] == underlined[start])
            ++end;
        parts.append(sliceOfSpan(span, start, end));
        parts.last().underline = underlined[start];
        start = end;
    }
}

/// The longest stretch of the bar that no letter, digit or mark that it runs under stands over, in pixels.
int widestBareStretch(const UnderlineCandidate& candidate, const QList<TextLine>& lines) {
    const PixelBox& bar = candidate.box;
    std::vector<std::pair<int, int>> inked;
    for (const auto& [line, span, unit] : candidate.letters) {
        const TextSpan& text = lines[line].spans[span];
        const PixelBox& box = unit < text.charBoxes.size() ? text.charBoxes[unit] : text.box;
        inked.emplace_back(box.left, box.right);
    }
    std::ranges::sort(inked);
    int widest = 0;
    int reached = bar.left;
    for (const auto& [left, right] : inked) {
        widest = std::max(widest, std::min(left, bar.right) - reached);
        reached = std::max(reached, right);
    }
    return std::max(widest, bar.right - reached);
}

bool isUnderline(const UnderlineCandidate& candidate, const QList<TextLine>& lines, float dpi) {
    if (candidate.letters.empty() || candidate.textWidth < kUnderlinedShare * candidate.box.width())
        return false;
    float largest = 0;
    for (const auto& [line, span, unit] : candidate.letters)
        largest = std::max(largest, lines[line].spans[span].fontSize);
    return widestBareStretch(candidate, lines) <= kWidestBareStretch * largest * dpi / kPointsPerInch;
}

/// Underlines the letters that the underlines run under, cutting the spans of which they underline a part.
void underline(QList<TextLine>& lines, std::vector<CoveredLetter> letters) {
    std::ranges::sort(letters, {}, [](const CoveredLetter& letter) { return std::tuple(letter.line, letter.span); });
    for (auto first = letters.begin(); first != letters.end();) {
        const int lineIndex = first->line;
        TextLine& line = lines[lineIndex];
        QList<TextSpan> spans;
        for (int s = 0; s < line.spanCount(); ++s) {
            const TextSpan& span = line.spans[s];
            if (first == letters.end() || first->line != lineIndex || first->span != s) {
                spans.append(span);
                continue;
            }
            std::vector<bool> underlined(span.charCount(), false);
            for (; first != letters.end() && first->line == lineIndex && first->span == s; ++first)
                underlined[first->unit] = true;
            appendUnderlinedParts(span, std::move(underlined), spans);
        }
        line.spans = std::move(spans);
    }
}

}  // namespace

void detectTextDecorations(fz_marked_display_list& list, QList<TextLine>& lines, float dpi, int yOffset) {
    auto candidates = joinContinuedBars(findCandidates(list, thickestUnderline(largestFontSize(lines)), dpi, yOffset));
    if (isCancelled())
        return;
    coverText(candidates, lines);
    if (isCancelled())
        return;
    std::vector<CoveredLetter> underlined;
    for (const UnderlineCandidate& candidate : candidates) {
        if (!isUnderline(candidate, lines, dpi))
            continue;
        for (fz_display_node* node : candidate.nodes)
            node->mark = CNodeUse::Underline;
        underlined.insert(underlined.end(), candidate.letters.begin(), candidate.letters.end());
    }
    underline(lines, std::move(underlined));
}

size_t underlineSearchStepsForTest() {
    return searchSteps;
}

}  // namespace lumvex
