#pragma once

namespace lumvex {

/// True for a UTF-16 unit of the East Asian scripts, whose letters, signs and full-width forms every face sets an em
/// wide: Hangul, the CJK radicals, symbols and punctuation, kana, Han, Yi, the compatibility forms and the full-width
/// forms. A high surrogate stands for the character that it opens, most of which beyond the basic plane are Han; a
/// low one is not East Asian by itself.
bool isEastAsianWide(char16_t unit);

}  // namespace lumvex
