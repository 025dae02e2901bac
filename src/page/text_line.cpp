#include "page/text_line.h"

#include <algorithm>
#include <cstdlib>

namespace lumvex {

bool TextSpan::runsSideways() const {
    if (charBoxes.size() < 2)
        return false;
    const PixelBox& first = charBoxes.first();
    const PixelBox& last = charBoxes.last();
    const int across = std::abs((last.left + last.right) - (first.left + first.right));
    const int down = std::abs((last.top + last.bottom) - (first.top + first.bottom));
    return down > across;
}

TextSpan fromFirstLetter(const TextSpan& span) {
    int first = 0;
    while (first < span.text.size() && span.text.at(first).isSpace())
        ++first;
    if (first == 0 || first == span.text.size() || span.charBoxes.size() != span.text.size())
        return span;
    // The letters' boxes are in page pixels, which the span's box need not be; its left is the leftmost of them.
    const int leftmost = std::ranges::min(span.charBoxes, {}, &PixelBox::left).left;
    TextSpan rest = span;
    rest.text = span.text.mid(first);
    rest.charBoxes = span.charBoxes.mid(first);
    rest.box.left = span.box.left + std::ranges::min(rest.charBoxes, {}, &PixelBox::left).left - leftmost;
    return rest;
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
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (box.contains(lines.at(i).box))
            taken.append(lines.takeAt(i));
    }
    return taken;
}

}  // namespace lumvex
