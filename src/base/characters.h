#pragma once

namespace lumvex {

// Character classes of ASCII alone, whatever the locale: for UTF-16 units, and for bytes.

constexpr bool isDigitU16(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr char16_t u16ToLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

constexpr char16_t u16ToUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

constexpr bool isAlphaU16(char16_t c) {
    return u16ToLower(c) != u16ToUpper(c);
}

constexpr bool isAlnumU16(char16_t c) {
    return isAlphaU16(c) || isDigitU16(c);
}

constexpr bool isHexDigitU16(char16_t c) {
    return isDigitU16(c) || (u16ToLower(c) >= u'a' && u16ToLower(c) <= u'f');
}

/// The space, and the controls from tab to carriage return.
constexpr bool isSpaceU16(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

constexpr bool isSpaceOrNbspU16(char16_t c) {
    return isSpaceU16(c) || c == u'\u00A0';
}

/// From "!" to DEL.
constexpr bool isPrintableAsciiU16(char16_t c) {
    return c > u' ' && c <= u'\x7F';
}

/// The unit with the value of a byte, 0 to 255.
constexpr char16_t widenByte(char c) {
    return static_cast<unsigned char>(c);
}

constexpr char toLowerChar(char c) {
    return static_cast<char>(u16ToLower(widenByte(c)));
}

constexpr char toUpperChar(char c) {
    return static_cast<char>(u16ToUpper(widenByte(c)));
}

constexpr bool isUpperChar(char c) {
    return toLowerChar(c) != c;
}

constexpr bool isLowerChar(char c) {
    return toUpperChar(c) != c;
}

constexpr bool isAlphaChar(char c) {
    return isAlphaU16(widenByte(c));
}

constexpr bool isDigitChar(char c) {
    return isDigitU16(widenByte(c));
}

constexpr bool isAlnumChar(char c) {
    return isAlnumU16(widenByte(c));
}

constexpr bool isHexDigitChar(char c) {
    return isHexDigitU16(widenByte(c));
}

constexpr bool isSpaceChar(char c) {
    return isSpaceU16(widenByte(c));
}

constexpr bool isAsciiChar(char c) {
    return widenByte(c) <= u'\x7F';
}

/// From the space to "~".
constexpr bool isPrintChar(char c) {
    return c >= ' ' && c <= '~';
}

}  // namespace lumvex
