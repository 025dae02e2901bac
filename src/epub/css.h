#pragma once

#include <cstdint>
#include <string>

#include "model/font_info.h"

namespace lumvex::epub {

/// A reader's default font is 16 pixels high, so at this size each point of a page becomes one pixel.
constexpr double kBodyFontSize = 16;

/// A length in points as ems of a font of that size: "0.750000em" for 12 points.
std::string toEms(double points, double fontSize = kBodyFontSize);

/// "#RRGGBB" for 0xAARRGGBB.
std::string toCssColor(std::uint32_t argb);

/// The declarations for a font's style, size and colour. Its family is left to the reader.
std::string fontDeclarations(const CFontInfo& font);

}  // namespace lumvex::epub
