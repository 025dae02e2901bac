#pragma once

#include <cstdint>

namespace lumvex {

/// The plain stand-in for a special dash, quote, ellipsis or space; any other unit stays.
char16_t mapSpecialChar(char16_t unit);

/// The index, 2 to 16, of a 0x00BBGGRR colour in Word's palette; 0 for black and for any colour not in it.
int rgbToWordColourIndex(int color);

/// Renumbers a type code; one that is not known gives 3.
int mapTypeCode(std::int16_t code);
/// The code for a type, or failing that for a kind; 0 when neither has one.
int mapKindCode(int type, int kind);

}  // namespace lumvex
