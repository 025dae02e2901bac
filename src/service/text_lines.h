#pragma once

#include <QList>

#include "page/text_line.h"
#include "pdf/text_page.h"

namespace lumvex {

struct TextLineOptions {
    float dpi = 0;  ///< of the text page's pixels
    bool integerFontSizes = false;
    int yOffset = 0;  ///< pixels added to every y
};

/// The lines of a text page in its order, without the glyphs that show no character (`textCharacterOf`), characters
/// off the page or printed over themselves, and spans of nothing but spaces. Tabs become spaces. Stops early in a
/// cancelled job.
QList<TextLine> buildTextLines(const fz_text_page& page, const TextLineOptions& options);

}  // namespace lumvex
