#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace lumvex {

/// The bytes of `array`, valid while it lives unchanged.
inline std::string_view viewOf(const QByteArray& array) {
    return {array.constData(), static_cast<std::size_t>(array.size())};
}

/// Appends one character as UTF-8. A surrogate or a value beyond U+10FFFF becomes U+FFFD.
void appendUtf8(std::string& bytes, char32_t codePoint);
/// Appends one character as UTF-16: a surrogate pair beyond U+FFFF, otherwise one unit, a lone surrogate included.
void appendUtf16(QString& text, char32_t codePoint);
/// Appends UTF-16 text as UTF-8. A surrogate pair becomes one sequence, and a lone surrogate U+FFFD.
void appendUtf8(std::string& bytes, QStringView text);

/// Encodes as `appendUtf8` does, and ends with the last whole character that fits in `maxBytes`.
std::string utf16ToUtf8(QStringView text, std::size_t maxBytes = std::string::npos);
/// Encodes into a C buffer as many whole characters as leave room for the terminating zero, and gives their length.
std::size_t utf16ToUtf8Copy(std::span<char> destination, QStringView text);
/// Encodes the low 16 bits of each value, with a space for U+FFFD.
std::string utf8EncodeValues(std::span<const char32_t> values);

/// Decodes up to the first sequence that is stray, cut short, overlong, a surrogate or out of range.
QString utf8DecodeToU16(std::string_view bytes);
/// Decodes all of `bytes`. One that is not part of a sound sequence is the character of its value, as in Latin-1.
QString utf8OrLatin1ToU16(std::string_view bytes);
/// Decodes by the lead bytes alone, without checking the others. A lead byte above 0xF7 gives "?", and a sequence that
/// is cut short ends the text.
QString utf8ToU16Lenient(std::string_view bytes);
/// Decodes sequences of up to three bytes without checks, as far as a zero byte. A stray continuation byte gives "?".
QString utf8ToWideSimple(std::string_view bytes);

/// Whether every lead byte has its continuation bytes, and no other byte is one or is zero. The text may end inside a
/// sequence, as the first bytes of a file do.
bool isValidUtf8(std::string_view bytes);

}  // namespace lumvex
