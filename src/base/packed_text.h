#pragma once

#include <QString>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "base/characters.h"

namespace lumvex {

// Packing between bytes and 16-bit codes. Nothing here looks a character up, so no code page takes part.

// Limits in characters.
constexpr int kShortNameLength = 31;  ///< The longest font name that a fixed-size record holds.
constexpr int kAnyLength = std::numeric_limits<int>::max();

constexpr bool opensBytePair(char byte, char next) {
    return widenByte(byte) > 0x80 && next != '\0';
}

constexpr char16_t pairOfBytes(char high, char low) {
    return static_cast<char16_t>(widenByte(high) << 8 | widenByte(low));
}

/// Each byte as the character of its value.
QString widenBytes(std::string_view bytes);

/// Takes the pair or the single byte at the start of `bytes`, which is not empty, and gives its code.
char16_t takeDbcsCode(std::string_view& bytes);

/// One code for each pair and for each other byte; CR LF becomes LF.
QString dbcsToU16Codes(std::string_view bytes);
/// The reverse: two bytes for a code above 0xFF, a space for one from 0x80 to 0xFF, and CR LF for LF.
std::string u16CodesToDbcs(QStringView codes);

/// Changes the case of A to Z, but not within a pair.
void bytesLowerSkipDbcs(std::span<char> bytes);
void bytesUpperSkipDbcs(std::span<char> bytes);

/// Reads big-endian units. An odd last byte is dropped.
QString bytePairsToU16(std::string_view bytes);
/// Whether no big-endian unit has a high byte below 0x80 together with a low byte other than zero.
bool hasAsciiHighPair(std::string_view bytes);

/// The high and the low byte of at most `maxLength` characters, leaving out the bytes that are zero.
std::string qstringToBytes(QStringView text, int maxLength = kAnyLength);
/// At most `maxLength` characters: a byte from 0x80 up forms one with the next byte, and ends the text without one.
QString bytesToQString(std::string_view bytes, int maxLength = kAnyLength);
/// The first `kShortNameLength` characters as little-endian units, then one zero byte.
std::string qstringToUtf16Bytes(QStringView text);
/// Widens each byte; CR LF becomes LF.
QString bytesToUtf16CollapseCrLf(std::string_view bytes);

}  // namespace lumvex
