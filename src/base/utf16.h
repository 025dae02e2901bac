#pragma once

#include <QStringView>
#include <cstddef>
#include <span>
#include <string_view>

namespace lumvex {

// UTF-16 text by its units. Case is that of A to Z alone.

/// The units before the terminating zero.
std::size_t u16StrLen(const char16_t* text);
/// The same, and 0 for null.
std::size_t u16StrLenSafe(const char16_t* text);

// Copies into a C buffer take as much as leaves room for the terminating zero, and give the number of units taken.

/// Copies `text` up to its first zero.
std::size_t u16StrCopy(std::span<char16_t> destination, QStringView text);
/// Copies the first `count` units, zero or not.
std::size_t u16StrCopyN(std::span<char16_t> destination, QStringView text, std::size_t count);
/// Appends to the text that `destination` holds.
std::size_t u16StrCat(std::span<char16_t> destination, QStringView text);

/// Copies as many of the first `count` units as fit, without a terminating zero, and gives their number.
std::size_t u16CopyViaQChar(std::span<char16_t> destination, QStringView text, std::size_t count);

/// The difference of the first units that differ. A text that has ended counts as a zero.
int u16StrCmp(QStringView a, QStringView b);
/// The sign of that difference: -1, 0 or 1.
int u16StrCmpSign(QStringView a, QStringView b);
/// Bytes are widened with their sign: 0xE9 is U+FFE9.
int u16StrCmpBytes(QStringView a, std::string_view b);
int u16StrCmpNoCase(QStringView a, QStringView b);
/// Bytes are taken as 0 to 255.
int u16StrCmpNoCase(QStringView a, std::string_view b);

// Searches give an index, or -1.

int u16StrChr(QStringView text, char16_t unit);
int u16StrRChr(QStringView text, char16_t unit);
/// An empty needle is found at 0.
int u16StrStr(QStringView text, QStringView needle);
int u16StrStrNoCase(QStringView text, QStringView needle);
/// The first unit that is one of `set`, whose bytes are widened with their sign.
int u16StrPBrk(QStringView text, QStringView set);
int u16StrPBrk(QStringView text, std::string_view set);

void u16LowerInPlace(std::span<char16_t> text);
void u16UpperInPlace(std::span<char16_t> text);

/// How many times in a row the unit at `index` occurs from there on; 0 when there is none.
int u16RunLength(QStringView text, int index);

}  // namespace lumvex
