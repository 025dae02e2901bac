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

/// Three rows of a justified paragraph, each word a span of its own, 10 points high at 300 dpi. The third words of the
/// first two rows start at one place, and the second row stretches one space to almost an em, where the rows around
/// it have words.
inline QList<TextLine> justifiedRows() {
    const auto row = [](int top, std::initializer_list<std::pair<int, int>> words) {
        QList<TextSpan> spans;
        for (const auto& [left, right] : words)
            spans.append(spanOf("word", {left, top, right, top + 50}));
        return lineOf(spans);
    };
    return {row(0, {{0, 180}, {192, 400}, {412, 590}, {600, 800}, {812, 1000}}),
            row(60, {{0, 250}, {262, 588}, {600, 760}, {800, 1000}}), row(120, {{0, 300}, {312, 700}, {712, 1000}})};
}

/// Four rows of two columns 100 pixels apart, among them the short last line of a paragraph and the indented first
/// line of the next one in each column.
inline QList<TextLine> twoColumnRows() {
    const auto row = [](int top, int leftEnd, int rightStart) {
        return lineOf(
            {spanOf("left", {0, top, leftEnd, top + 50}), spanOf("right", {rightStart, top, 2100, top + 50})});
    };
    return {row(0, 1000, 1100), row(60, 400, 1100), row(120, 1000, 1150), row(180, 1000, 1100)};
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
