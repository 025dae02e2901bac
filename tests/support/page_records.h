#pragma once

#include <QStringList>
#include <ostream>

#include "page/table_cell.h"
#include "page/text_line.h"

namespace lumvex {

/// Lets GoogleTest show a box.
inline void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << '(' << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << ')';
}

namespace test {

/// A black span in 10 point Arial whose characters share out the width of `box`.
inline TextSpan spanOf(const QString& text, const PixelBox& box) {
    TextSpan span{.box = box, .text = text, .fontName = "Arial", .fontSize = 10};
    const auto characters = text.toUcs4();
    const auto edge = [&](int index) { return box.left + box.width() * index / characters.size(); };
    for (int i = 0; i < characters.size(); ++i) {
        span.charBoxes.insert(span.charBoxes.size(), QChar::requiresSurrogates(characters[i]) ? 2 : 1,
                              {edge(i), box.top, edge(i + 1), box.bottom});
    }
    return span;
}

inline TextLine lineOf(const QList<TextSpan>& spans) {
    return {.box = boundingBox(spans), .spans = spans};
}

inline TextLine lineOf(const QString& text, const PixelBox& box) {
    return lineOf({spanOf(text, box)});
}

/// Each line's text, with "|" between its spans.
inline std::vector<QString> textsOf(const QList<TextLine>& lines) {
    std::vector<QString> texts;
    for (const TextLine& line : lines) {
        QStringList spans;
        for (const TextSpan& span : line.spans)
            spans.append(span.text);
        texts.push_back(spans.join('|'));
    }
    return texts;
}

template <typename Item>
std::vector<PixelBox> boxesOf(const QList<Item>& items) {
    std::vector<PixelBox> boxes;
    for (const Item& item : items)
        boxes.push_back(item.box);
    return boxes;
}

}  // namespace test
}  // namespace lumvex
