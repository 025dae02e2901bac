#pragma once

#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumvex {

// Numbers to and from text, whatever the locale.

/// The digits of `value` in a radix from 2 to 36, in lower case. With `negative` set, `value` is the two's complement
/// of a negative number, which is written with its sign.
std::string formatUnsigned(std::uint32_t value, int radix = 10, bool negative = false);
/// Only radix 10 has a sign: in the others a negative value is written as its 32 bits.
std::string intToString(int value, int radix = 10);
/// Upper-case hexadecimal, padded with zeros to at least `digits`, as "%0*X" prints it.
std::string formatHex(std::uint32_t value, int digits);

/// As "%.*f" prints it.
std::string formatFixed(double value, int decimals = 6);
/// As "%.*g" prints it.
std::string formatGeneral(double value, int significantDigits = 6);

/// The first run of digits, negative if a "-" comes anywhere before it: "a-b 12px" is -12. Without digits it is 0.
/// A value beyond 32 bits wraps round.
int parseIntChar(std::string_view text);
int parseIntU16(QStringView text);
/// The same in hexadecimal. A "0x" is not a prefix, but the number 0.
int parseHexChar(std::string_view text);
int parseHexU16(QStringView text);

struct ParsedDouble {
    double value = 0;
    std::size_t end = 0;  ///< The index after the number; 0 when the value is 0.
};

/// The decimal number at the start of `text`, after any blanks. It is 0 when there is none, or when its power of ten
/// lies outside -1021 to 1024.
ParsedDouble parseDoubleEnd(std::string_view text);
double parseDouble(std::string_view text);

}  // namespace lumvex
