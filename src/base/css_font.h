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

/// The letter spacing, in the unit of `width`, that makes `text` take `width` at `size` in the faces that readers
/// fall back on, where the advance of a character is known: an em for the letters of the East Asian scripts, which
/// all their faces set square, and 0.6 of an em for others in a monospaced face. 0 where it is not known, as for a
/// Latin letter in a proportional face or for a symbol, and where there is nothing to spread.
double letterSpacingFor(double width, const QString& text, double size, bool monospaced);

/// A family list that ends in the common family of `generic`'s kind and `generic`: "Calibri, Arial, sans-serif", and
/// "Times New Roman, serif" for an empty name. A well-known family that comes closer to another common face names that
/// one: "CMSS10, Times New Roman, sans-serif".
std::string cssFontFamilies(const QString& name, GenericFamily generic);

}  // namespace lumvex
