#include "layout/table_clipping.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/job_state.h"
#include "layout/box_tree.h"
#include "layout/rect_buckets.h"

namespace lumvex {
namespace {

// Text that reaches no more than this many pixels into or out of a cell only pokes.
constexpr int kPokeAcross = 5;
constexpr int kPokeDown = 10;

thread_local std::size_t clipSteps = 0;

/// How a line or a span lies on a cell that it overlaps in part.
class Overlap {
public:
    static std::optional<Overlap> of(const PixelBox& text, const PixelBox& cell) {
        ++clipSteps;
        if (text.intersected(cell).isEmpty() || cell.contains(text))
            return std::nullopt;
        return Overlap(text, cell);
    }

    bool reachesLeftEdge() const { return shared_.left == cell_.left; }
    bool reachesRightEdge() const { return shared_.right == cell_.right; }
    /// True when the text does more than poke on both sides of a vertical border.
    bool straddles() const { return shared_.width() > kPokeAcross && text_.width() - shared_.width() > kPokeAcross; }

    /// The text's box, pulled out of the cell where it pokes in and into the cell where it pokes out.
    PixelBox snapped() const {
        PixelBox box = text_;
        snap(box, &PixelBox::left, &PixelBox::right, kPokeAcross);
        snap(box, &PixelBox::top, &PixelBox::bottom, kPokeDown);
        return box;
    }

private:
    Overlap(const PixelBox& text, const PixelBox& cell) : text_(text), cell_(cell), shared_(text.intersected(cell)) {}

    void snap(PixelBox& box, int PixelBox::*start, int PixelBox::*end, int poke) const {
        const int inside = shared_.*end - shared_.*start;
        const int outside = text_.*end - text_.*start - inside;
        const bool atStart = shared_.*start == cell_.*start;
        if (!atStart && shared_.*end != cell_.*end)
            return;
        const int edge = atStart ? cell_.*start : cell_.*end;
        if (inside <= poke)
            box.*(atStart ? end : start) = edge;
        if (outside <= poke)
            box.*(atStart ? start : end) = edge;
    }

    PixelBox text_;
    PixelBox cell_;
    PixelBox shared_;
};

/// Cuts `line` after the spans that end before the border of `cell`, and returns the rest as a line.
std::optional<TextLine> cutLineAtBorder(TextLine& line, const PixelBox& cell, const Overlap& overlap) {
    const int border = overlap.reachesRightEdge() ? cell.right : cell.left;
    const auto kept = static_cast<int>(std::count_if(line.spans.cbegin(), line.spans.cend(),
                                                     [&](const TextSpan& span) { return span.box.right < border; }));
    if (kept == 0 || kept == line.spanCount())
        return std::nullopt;

    TextLine rest{.box = line.box, .spans = line.spans.mid(kept)};
    const int restLeft = rest.spans.first().box.left;
    if (overlap.reachesLeftEdge())
        rest.box.left = std::max(restLeft, cell.left);
    else
        rest.box.left = rest.spanCount() > 1 && restLeft > cell.left ? restLeft : cell.right;

    line.spans = line.spans.mid(0, kept);
    line.box.right = line.spans.last().box.right;
    line.mark = TextMark::Live;
    return rest;
}

/// False for the scripts that set their words without spaces between them, where any two letters may part.
bool isSpacedScript(QChar c) {
    switch (c.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Thai: return false;
        default: return true;
    }
}

/// True when the units of `span` before and after `cut` belong to one word: no spaces, of a script that spaces its
/// words, set without a gap. A border there is a rule that happens to cross the text, no cell's edge.
bool cutsWord(const TextSpan& span, int cut) {
    const QChar before = span.text[cut - 1];
    const QChar after = span.text[cut];
    if (before.isSpace() || after.isSpace() || !isSpacedScript(before) || !isSpacedScript(after))
        return false;
    return span.charBoxes[cut].left - span.charBoxes[cut - 1].right < span.box.height() / 4;
}

/// How many UTF-16 units of `span` stay left of `border`: the character on the border goes where its middle is. Nothing
/// when no character follows that one, or when the cut would part a word.
std::optional<int> findCut(const TextSpan& span, int border) {
    const auto onBorder = std::find_if(span.charBoxes.begin(), span.charBoxes.end(),
                                       [&](const PixelBox& box) { return box.right >= border; });
    const auto start = static_cast<int>(onBorder - span.charBoxes.begin());
    const int end = start + (start < span.charCount() && span.text[start].isHighSurrogate() ? 2 : 1);
    if (end >= span.charCount())
        return std::nullopt;
    const int cut = onBorder->left + onBorder->right < 2 * border ? end : start;
    if (cut > 0 && cutsWord(span, cut))
        return std::nullopt;
    return cut;
}

TextSpan slice(const TextSpan& span, int start, int count) {
    TextSpan part = span;
    part.text = span.text.mid(start, count);
    part.charBoxes = span.charBoxes.mid(start, count);
    return part;
}

/// Cuts `line` inside its span `index`, after `cut` units, and returns the rest. Neither half reaches across `border`.
TextLine cutLineInSpan(TextLine& line, int index, int cut, int border) {
    const TextSpan span = line.spans[index];

    TextLine rest = line;
    rest.spans = line.spans.mid(index);
    TextSpan& tail = rest.spans.first() = slice(span, cut, span.charCount() - cut);
    rest.box.left = tail.box.left = std::max(tail.charBoxes.first().left, border);

    line.spans = line.spans.mid(0, index);
    if (cut > 0) {
        TextSpan head = slice(span, 0, cut);
        head.box.right = std::min(head.charBoxes.last().right, border);
        line.spans.append(head);
    }
    if (!line.spans.isEmpty())
        line.box.right = line.spans.last().box.right;
    return rest;
}

/// Snaps the spans of `line` to `cell` up to the first that has to be cut, and returns the line that this cuts off.
std::optional<TextLine> clipSpans(TextLine& line, const PixelBox& cell) {
    for (int i = 0; i < line.spanCount(); ++i) {
        TextSpan& span = line.spans[i];
        const auto overlap = Overlap::of(span.box, cell);
        if (!overlap || span.box.contains(cell))
            continue;
        if (overlap->straddles() && span.box.right > cell.right) {
            if (const auto cut = findCut(span, cell.right))
                return cutLineInSpan(line, i, *cut, cell.right);
        }
        span.box = overlap->snapped();
    }
    return std::nullopt;
}

/// True when most of the line's height lies in the cell, and no more than about a character sticks out at the sides.
bool standsIn(const PixelBox& line, const PixelBox& cell) {
    ++clipSteps;
    const PixelBox shared = line.intersected(cell);
    const int overhang = line.width() - shared.width();
    return shared.height() > line.height() / 2 && overhang < shared.width() && overhang <= line.height() / 2;
}

}  // namespace

void keepLinesInTables(QList<TextLine>& lines, const QList<TableCell>& cells) {
    const auto isOutside = [&](const TextLine& line) {
        return line.mark == TextMark::Deleted ||
               std::none_of(cells.begin(), cells.end(), [&](const TableCell& c) { return c.box.overlaps(line.box); });
    };
    lines.erase(std::remove_if(lines.begin(), lines.end(), isOutside), lines.end());
}

void clipLinesAtTables(QList<TextLine>& lines, const QList<TableCell>& cells) {
    // Clipping only shrinks a line's box, and the rest that a cut makes follows its line and lies within its box. So
    // each line keeps its pieces together in order, and a cell needs to weigh only the lines whose first box meets it.
    std::vector<PixelBox> boxes;
    std::vector<std::vector<TextLine>> pieces;
    for (const TextLine& line : std::as_const(lines)) {
        boxes.push_back(line.box);
        pieces.push_back({line});
    }
    const BoxTree tree(boxes);
    for (const TableCell& cell : cells) {
        for (const int id : tree.meeting(cell.box)) {
            std::vector<TextLine>& piecesOfLine = pieces[id];
            for (std::size_t i = 0; i < piecesOfLine.size() && !isCancelled(); ++i) {
                const auto overlap = Overlap::of(piecesOfLine[i].box, cell.box);
                if (!overlap)
                    continue;
                if (const auto rest =
                        overlap->straddles() ? cutLineAtBorder(piecesOfLine[i], cell.box, *overlap) : std::nullopt)
                    piecesOfLine.insert(piecesOfLine.begin() + static_cast<std::ptrdiff_t>(i) + 1, *rest);
                else
                    piecesOfLine[i].box = overlap->snapped();
            }
        }
    }
    lines.clear();
    for (const std::vector<TextLine>& piecesOfLine : pieces) {
        for (const TextLine& piece : piecesOfLine)
            lines.append(piece);
    }
}

void clipSpansAtTables(QList<TextLine>& lines, const QList<TableCell>& cells) {
    if (lines.isEmpty())
        return;
    // Clipping only shrinks the spans, and a rest holds spans of its line or their parts. So the boxes of a line's
    // spans, filed once, hold all that the line comes to hold, and a cell needs to weigh only the lines filed where it
    // lies, and the rests that it cuts itself.
    const auto toRect = [](const PixelBox& box) {
        return fz_rect{static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.right),
                       static_cast<float>(box.bottom)};
    };
    const auto spansBox = [&](const TextLine& line) {
        PixelBox box = line.spans.isEmpty() ? line.box : line.spans.first().box.normalized();
        for (const TextSpan& span : line.spans)
            box = box.united(span.box.normalized());
        return toRect(box);
    };
    fz_rect area = spansBox(lines.first());
    for (const TextLine& line : std::as_const(lines))
        area = fz_union_rect(area, spansBox(line));
    RectBuckets buckets(area, static_cast<std::size_t>(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        buckets.file(i, spansBox(lines[i]));

    std::vector<int> near;
    for (const TableCell& cell : cells) {
        near.clear();
        buckets.sift(toRect(cell.box), [&](int id) {
            near.push_back(id);
            return true;
        });
        std::ranges::sort(near);
        near.erase(std::unique(near.begin(), near.end()), near.end());
        const int known = lines.size();
        const auto clip = [&](int i) {
            const auto rest = clipSpans(lines[i], cell.box);
            if (rest && lines[i].spans.isEmpty()) {
                lines[i] = *rest;
            } else if (rest) {
                buckets.file(lines.size(), spansBox(*rest));
                lines.append(*rest);
            }
        };
        for (const int i : near) {
            if (isCancelled())
                return;
            clip(i);
        }
        for (int i = known; i < lines.size() && !isCancelled(); ++i)
            clip(i);
    }
}

void fitLinesIntoCells(QList<TextLine>& lines, const QList<TableCell>& cells) {
    // A line stands in a cell only where the two overlap, and its box only shrinks, so only the cells that meet its box
    // are weighed, in their order.
    std::vector<PixelBox> boxes;
    for (const TableCell& cell : cells)
        boxes.push_back(cell.box);
    const BoxTree tree(boxes);
    for (TextLine& line : lines) {
        if (isCancelled())
            return;
        for (const int id : tree.meeting(line.box)) {
            if (standsIn(line.box, cells[id].box))
                line.box = line.box.intersected(cells[id].box);
        }
    }
}

std::size_t tableClippingStepsForTest() {
    return clipSteps;
}

}  // namespace lumvex
