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

/// A family list that ends in `generic`: "Arial, sans-serif", and "serif" alone for an empty name.
std::string cssFontFamilies(const QString& name, GenericFamily generic);

}  // namespace lumvex
