#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumvex {

// Code pages go by their Windows numbers. A conversion ends at a zero, and gives nothing for a page that is not known.

constexpr int kDefaultCodePage = 0;  ///< Whichever page the selector names.
constexpr int kSystemCodePage = 19;  ///< The system's own page, which is UTF-8.
constexpr int kUtf8CodePage = 65001;

/// The process-wide default page; the system's at first.
int codePageSelector();
void setCodePageSelector(int codePage);

/// With 65001 the text ends at the first invalid sequence. With any other page, bytes it cannot map become U+FFFD.
QString multiByteToWide(int codePage, std::string_view bytes);
/// A character that the page lacks becomes "?".
std::string wideToMultiByte(int codePage, QStringView text);

/// The same, but always through Qt's codecs.
QString sysMultiByteToWide(int codePage, std::string_view bytes);
std::string sysWideToMultiByte(int codePage, QStringView text);

/// To and from the default page.
QString ansiToWide(std::string_view bytes);
std::string wideToAnsi(QStringView text);

/// Tries one page, and the other when the first gives nothing.
QString utf8OrAnsiToWide(std::string_view bytes);
QString ansiOrUtf8ToWide(std::string_view bytes);

// A double-byte code is a pair of bytes, the first one high, or a single byte.

constexpr char16_t kUnconvertible = u'\u25A1';  ///< A white square.

/// Whether `byte` opens a pair: the default page is a double-byte one, `byte` is above 0x80 and `next` is not zero.
bool isDbcsLead(char byte, char next);

/// The character of a code in the default page, or `kUnconvertible`. Codes up to 160 stand for themselves.
char16_t dbcsPairToUtf16(std::uint16_t code);
/// The code of a character in the default page, or `kUnconvertible` when it has none of one or two bytes.
std::uint16_t utf16ToDbcsCode(char16_t unit);

/// Decodes the default page, zeros included. A byte that is not part of a pair, or in UTF-8 of a sound sequence, is the
/// character of its value.
QString dbcsToQString(std::string_view bytes);
/// Encodes in the default page. In a double-byte page each character is its `utf16ToDbcsCode`, and a zero is 0xA1.
std::string qstringToDbcs(QStringView text);

}  // namespace lumvex
