#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace lumvex {

/// The kind of face that a reader falls back on when it lacks a font.
enum class GenericFamily : std::uint8_t { SansSerif, Serif, Monospace };

/// "serif", "sans-serif" or "monospace".
const char* cssGenericFamily(GenericFamily generic);

/// `name` as a CSS font family. A name that CSS reads as it stands is kept, any other is quoted and escaped, and an
/// empty one becomes a generic family. So no name can add a declaration or void the one it is in.
std::string cssFontFamily(const QString& name);

/// The family of `generic`'s kind that most readers have, whose widths most text fonts of that kind come close to:
/// "Times New Roman", "Arial" or "Courier New". A reader's own generic face may be far wider.
const char* cssCommonFamily(GenericFamily generic);

/// The letter spacing, in the unit of `width`, that makes `text` in a monospaced face that readers have, whose
/// advance is 0.6 of its size, take `width` at `size`: monospaced fonts differ in pitch more than in shape. 0 when
/// there is nothing to spread, and for a text that holds a character of the scripts whose monospaced letters are a
/// whole em wide, from Hangul Jamo on.
double monospaceLetterSpacing(double width, const QString& text, double size);

/// A family list that ends in the common family of `generic`'s kind and `generic`: "Calibri, Arial, sans-serif", and
/// "Times New Roman, serif" for an empty name.
std::string cssFontFamilies(const QString& name, GenericFamily generic);

}  // namespace lumvex
