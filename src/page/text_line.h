#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

#include "base/css_font.h"
#include "base/panose.h"
#include "page/pixel_box.h"

namespace lumvex {

/// What layout analysis has decided about a span or a line.
enum class TextMark {
    Live = 0,
    Deleted = 1,  ///< about to be removed
    Settled = 2,  ///< kept, and never again compared with another span
};

/// A run of text in one style.
struct TextSpan {
    PixelBox box{};
    QString text{};
    /// One box for each UTF-16 unit of `text`. They stay in page pixels when the span moves into a block or a frame.
    QVector<PixelBox> charBoxes{};
    QString fontName{};
    GenericFamily generic = GenericFamily::SansSerif;  ///< what stands in for the font where it is missing
    bool genericGuessed = false;                       ///< nothing that the font or its name says told `generic`
    std::optional<Panose> panose{};                    ///< the embedded font program's own
    float fontSize = 0;                                ///< in points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool smallCaps = false;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    QByteArray link{};  ///< a URI, or empty
    int ascent = 0;     ///< how far the baseline lies below the top of `box`
    TextMark mark = TextMark::Live;

    int charCount() const { return text.size(); }
    bool hasLink() const { return !link.isEmpty(); }
    /// True when the characters follow each other up or down the page, as in a turned heading: the span's width is
    /// then no measure of its length.
    bool runsSideways() const;
};

/// Spans that follow each other on one line, in the order in which the page shows them.
struct TextLine {
    PixelBox box{};
    QList<TextSpan> spans{};
    TextMark mark = TextMark::Live;

    int spanCount() const { return spans.size(); }

    /// Makes `box` the smallest box around the spans, of which there must be one.
    void fitBoxToSpans();
};

/// The units `from` up to `to` of `span`, in its style. The part keeps the span's top and bottom; its left and right
/// lie where its characters start and end, measured from the span's own left edge, since the span's box may have moved
/// away from the page pixels of its characters. A span that runs sideways keeps its whole box, which says nothing of
/// where its letters lie across the page. A span without a box for each unit, and a range that is empty, all of the
/// span or beyond it, give the span whole.
TextSpan sliceOfSpan(const TextSpan& span, int from, int to);

/// `span` without the spaces that open it, its box starting at its first letter, since readers drop the spaces that
/// open a line or an inline block. A span of spaces alone, or without a box for each unit, comes back as it is.
TextSpan fromFirstLetter(const TextSpan& span);

/// Moves the boxes of the lines and their spans. Character boxes stay where they are.
void offsetTextLines(QList<TextLine>& lines, int dx, int dy);

/// True when one of `lines` lies wholly inside `box`.
bool hasLinesInRect(const QList<TextLine>& lines, const PixelBox& box);

/// Removes the lines that lie wholly inside `box` and returns them, the last one first.
QList<TextLine> takeLinesInRect(QList<TextLine>& lines, const PixelBox& box);

/// The smallest box around `items`, records with a `box`, of which there must be one.
template <typename Item>
PixelBox boundingBox(const QList<Item>& items) {
    PixelBox bounds = items.first().box;
    for (const Item& item : items)
        bounds = bounds.united(item.box);
    return bounds;
}

}  // namespace lumvex
