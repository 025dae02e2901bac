/*
 * Builds font records from text spans and hashes them for pools.
 */
#include "model/font_info.h"

#include "base/pool.h"

namespace lumvex {

// Replaces the whole record, so `generic`, `genericGuessed` and `panose` fall back to their
// defaults.
void CFontInfo::set(const QString& newName, float newSize, Bgr newColor, FontFlags newFlags) {
    *this = {newName, newSize, newColor, newFlags};
}

CFontInfo fontOf(const TextSpan& span) {
    return {.name = span.fontName,
            .size = span.fontSize,
            .color = Bgr{span.red} | Bgr{span.green} << 8 | Bgr{span.blue} << 16,
            .flags = {.bold = span.bold, .italic = span.italic, .underline = span.underline},
            .generic = span.generic,
            .genericGuessed = span.genericGuessed,
            .panose = span.panose};
}

// Fonts that differ only in strike, `spareFlag`, `generic`, `genericGuessed` or `panose` share a
// hash; equality tells them apart.
uint qHash(const CFontInfo& font) {
    return hashFields(font.name, font.size, font.color, font.flags.bold, font.flags.italic, font.flags.underline);
}

}  // namespace lumvex
