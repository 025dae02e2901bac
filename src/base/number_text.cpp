#include "base/number_text.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "base/characters.h"
#include "base/packed_text.h"

namespace lumvex {
namespace {

constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;

/// Runs `std::to_chars` with `room` bytes to write to.
template <typename... Args>
std::string toChars(std::size_t room, Args... args) {
    std::string text(room, '\0');
    const char* const end = std::to_chars(text.data(), text.data() + room, args...).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

std::string formatDouble(double value, std::chars_format format, int precision) {
    constexpr int kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 3;  // with the sign and the point
    precision = std::max(precision, 0);
    return toChars(kLongestWholePart + static_cast<std::size_t>(precision), value, format, precision);
}

int parseLeniently(QStringView text, int radix) {
    const auto isDigit = [radix](QChar c) { return (radix == kDecimal ? isDigitU16 : isHexDigitU16)(c.unicode()); };
    const auto* const first = std::find_if(text.begin(), text.end(), isDigit);
    std::uint32_t value = 0;
    for (const auto* digit = first; digit != text.end() && isDigit(*digit); ++digit) {
        const char16_t c = u16ToLower(digit->unicode());
        value = value * radix + (isDigitU16(c) ? c - u'0' : c - u'a' + kDecimal);
    }
    const bool negative = std::find(text.begin(), first, u'-') != first;
    return static_cast<int>(negative ? 0 - value : value);
}

/// Drops a leading character if it is one of `choices`.
bool skipOneOf(std::string_view& text, std::string_view choices) {
    if (text.empty() || choices.find(text.front()) == choices.npos)
        return false;
    text.remove_prefix(1);
    return true;
}

double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    skipOneOf(text, "+-");
    return negative ? -1 : 1;
}

/// Moves the leading digits of `text` onto the end of `value`, and counts them.
int takeDigits(std::string_view& text, double& value) {
    int count = 0;
    for (; !text.empty() && isDigitChar(text.front()); text.remove_prefix(1), ++count)
        value = value * kDecimal + (text.front() - '0');
    return count;
}

double scaleByPowerOfTen(double value, int exponent) {
    double factor = kDecimal;
    for (int bits = std::abs(exponent); bits != 0 && value != 0; bits >>= 1, factor *= factor) {
        if (bits & 1)
            value = exponent < 0 ? value / factor : value * factor;
    }
    return value;
}

}  // namespace

std::string formatUnsigned(std::uint32_t value, int radix, bool negative) {
    constexpr int kLargestRadix = 36;
    constexpr std::size_t kShortText = 15;  // fits a string without an allocation, and ten digits
    radix = std::clamp(radix, 2, kLargestRadix);
    const std::size_t room = radix >= kDecimal ? kShortText : std::numeric_limits<std::uint32_t>::digits;
    return negative ? '-' + toChars(room, 0 - value, radix) : toChars(room, value, radix);
}

std::string intToString(int value, int radix) {
    return formatUnsigned(static_cast<std::uint32_t>(value), radix, radix == kDecimal && value < 0);
}

std::string formatHex(std::uint32_t value, int digits) {
    std::string text = formatUnsigned(value, kHexadecimal);
    std::ranges::transform(text, text.begin(), toUpperChar);
    return std::string(static_cast<std::size_t>(std::max(digits - static_cast<int>(text.size()), 0)), '0') + text;
}

std::string formatFixed(double value, int decimals) {
    return formatDouble(value, std::chars_format::fixed, decimals);
}

std::string formatGeneral(double value, int significantDigits) {
    return formatDouble(value, std::chars_format::general, significantDigits);
}

int parseIntChar(std::string_view text) {
    return parseIntU16(widenBytes(text));
}

int parseIntU16(QStringView text) {
    return parseLeniently(text, kDecimal);
}

int parseHexChar(std::string_view text) {
    return parseHexU16(widenBytes(text));
}

int parseHexU16(QStringView text) {
    return parseLeniently(text, kHexadecimal);
}

ParsedDouble parseDoubleEnd(std::string_view text) {
    constexpr int kLowestExponent = -1021;
    constexpr int kHighestExponent = 1024;

    std::string_view rest(std::ranges::find_if_not(text, isSpaceChar), text.end());
    const double sign = takeSign(rest);
    double digits = 0;
    takeDigits(rest, digits);
    double exponent = skipOneOf(rest, ".") ? -takeDigits(rest, digits) : 0;
    if (skipOneOf(rest, "eE")) {
        const double exponentSign = takeSign(rest);
        double written = 0;
        takeDigits(rest, written);
        exponent += exponentSign * written;
    }
    if (exponent < kLowestExponent || exponent > kHighestExponent)
        return {};

    const double value = scaleByPowerOfTen(sign * digits, static_cast<int>(exponent));
    return value == 0 ? ParsedDouble{} : ParsedDouble{.value = value, .end = text.size() - rest.size()};
}

double parseDouble(std::string_view text) {
    return parseDoubleEnd(text).value;
}

}  // namespace lumvex
