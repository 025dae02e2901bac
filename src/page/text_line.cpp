/*
 * Cuts spans at character positions, and moves, tests or takes out whole lines by their boxes. The
 * cut that drops opening spaces is left to sliceOfSpan, which asks runsSideways whether character
 * boxes can give the part a new width.
 */
#include "page/text_line.h"

#include <algorithm>
#include <cstdlib>

namespace lumvex {

bool TextSpan::runsSideways() const {
    if (charBoxes.size() < 2)
        return false;
    const PixelBox& first = charBoxes.first();
    const PixelBox& last = charBoxes.last();
    // Sums of opposite edges are twice the centres and stay whole numbers: boxes 10..20 and 50..60
    // give 110 - 30 = 80 across.
    const int across = std::abs((last.left + last.right) - (first.left + first.right));
    const int down = std::abs((last.top + last.bottom) - (first.top + first.bottom));
    return down > across;
}

TextSpan sliceOfSpan(const TextSpan& span, int from, int to) {
    const int count = span.text.size();
    if (from < 0 || to > count || from >= to || to - from == count || span.charBoxes.size() != count)
        return span;
    const auto boxes = span.charBoxes.mid(from, to - from);
    TextSpan part = span;
    part.text = span.text.mid(from, to - from);
    part.charBoxes = boxes;
    if (span.runsSideways())
        return part;
    // Both ends of the part are measured from the same edge of the span, so that they move with its box.
    const int shift = span.box.left - std::ranges::min(span.charBoxes, {}, &PixelBox::left).left;
    // A span box starting at 100 over characters starting at 40 gives a shift of 60, so a part
    // whose leftmost character starts at 55 begins at 115.
    if (from > 0)
        part.box.left = std::ranges::min(boxes, {}, &PixelBox::left).left + shift;
    if (to < count)
        part.box.right = std::min(span.box.right, std::ranges::max(boxes, {}, &PixelBox::right).right + shift);
    // The right edge never passes the span's own, so the left one may lie beyond it; the box then
    // gets no width instead of a negative one.
    part.box.left = std::min(part.box.left, part.box.right);
    return part;
}

TextSpan fromFirstLetter(const TextSpan& span) {
    int first = 0;
    while (first < span.text.size() && span.text.at(first).isSpace())
        ++first;
    return first < span.text.size() ? sliceOfSpan(span, first, span.text.size()) : span;
}

void TextLine::fitBoxToSpans() {
    box = boundingBox(spans);
}

void offsetTextLines(QList<TextLine>& lines, int dx, int dy) {
    for (TextLine& line : lines) {
        line.box = line.box.translated(dx, dy);
        for (TextSpan& span : line.spans)
            span.box = span.box.translated(dx, dy);
    }
}

bool hasLinesInRect(const QList<TextLine>& lines, const PixelBox& box) {
    return std::any_of(lines.begin(), lines.end(), [&](const TextLine& line) { return box.contains(line.box); });
}

QList<TextLine> takeLinesInRect(QList<TextLine>& lines, const PixelBox& box) {
    QList<TextLine> taken;
    // Backwards, because takeAt moves only later lines, whose indices are already done.
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (box.contains(lines.at(i).box))
            taken.append(lines.takeAt(i));
    }
    return taken;
}

}  // namespace lumvex
