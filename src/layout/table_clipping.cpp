#include "layout/table_clipping.h"

#include <algorithm>
#include <optional>

#include "base/job_state.h"

namespace lumvex {
namespace {

// Text that reaches no more than this many pixels into or out of a cell only pokes.
constexpr int kPokeAcross = 5;
constexpr int kPokeDown = 10;

/// How a line or a span lies on a cell that it overlaps in part.
class Overlap {
public:
    static std::optional<Overlap> of(const PixelBox& text, const PixelBox& cell) {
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
    for (const TableCell& cell : cells) {
        for (int i = 0; i < lines.size() && !isCancelled(); ++i) {
            const auto overlap = Overlap::of(lines[i].box, cell.box);
            if (!overlap)
                continue;
            if (const auto rest = overlap->straddles() ? cutLineAtBorder(lines[i], cell.box, *overlap) : std::nullopt)
                lines.insert(i + 1, *rest);
            else
                lines[i].box = overlap->snapped();
        }
    }
}

void clipSpansAtTables(QList<TextLine>& lines, const QList<TableCell>& cells) {
    for (const TableCell& cell : cells) {
        for (int i = 0; i < lines.size() && !isCancelled(); ++i) {
            const auto rest = clipSpans(lines[i], cell.box);
            if (rest && lines[i].spans.isEmpty())
                lines[i] = *rest;
            else if (rest)
                lines.append(*rest);
        }
    }
}

void fitLinesIntoCells(QList<TextLine>& lines, const QList<TableCell>& cells) {
    for (TextLine& line : lines) {
        if (isCancelled())
            return;
        for (const TableCell& cell : cells) {
            if (standsIn(line.box, cell.box))
                line.box = line.box.intersected(cell.box);
        }
    }
}

}  // namespace lumvex
