/*
 * Sets cell styles from pool indexes and hashes fills, borders and styles by their contents,
 * leaving equality to tell colliding records apart.
 */
#include "model/cell_style.h"

#include "base/pool.h"

namespace lumvex {

void CCellStyle::set(int font, int fill, int border, const CellAlignment& newAlignment) {
    *this = {.fontIndex = font,
             .fillIndex = fill,
             .borderIndex = border,
             .applyFill = fill > 0,
             .applyBorder = border > 0,
             .applyAlignment = true,
             .wrapText = false,
             .alignment = newAlignment};
}

uint qHash(const CFillInfo& fill) {
    return hashFields(fill.color, fill.pattern);
}

uint qHash(const CBorderInfo& border) {
    return hashFields(border.left.color, border.left.style, border.top.color, border.top.style, border.right.color,
                      border.right.style, border.bottom.color, border.bottom.style);
}

// The flags are left out: `set` derives two of them from the indexes and gives the others fixed
// values, so they tell no two styles made by it apart.
uint qHash(const CCellStyle& style) {
    const CellAlignment& alignment = style.alignment;
    return hashFields(style.fontIndex, style.fillIndex, style.borderIndex, alignment.horizontal, alignment.vertical,
                      alignment.indent, alignment.textBottom, alignment.textBaseline);
}

}  // namespace lumvex
