/*
 * Compares, searches and rewrites byte text, folding case for ASCII letters alone. Both
 * comparisons share one template, where the overloads of `lowerUnit` bring bytes and QChars to
 * lower-case UTF-16 units, so the two kinds of text can be matched unit by unit.
 */
#include "base/byte_strings.h"

#include <algorithm>

#include "base/characters.h"

namespace lumvex {
namespace {

char16_t lowerUnit(char byte) {
    return u16ToLower(widenByte(byte));
}

char16_t lowerUnit(QChar character) {
    return u16ToLower(character.unicode());
}

template <typename Text>
int differenceNoCase(std::string_view a, Text b) {
    const auto lower = [](auto character) { return lowerUnit(character); };
    const auto [restA, restB] = std::ranges::mismatch(a, b, {}, lower, lower);
    // The units promote to int, so the result can be negative: "ab" against "ABC" gives 0 - 99 =
    // -99.
    return (restA == a.end() ? 0 : lower(*restA)) - (restB == b.end() ? 0 : lower(*restB));
}

}  // namespace

int strCmpNoCase(std::string_view a, std::string_view b) {
    return differenceNoCase(a, b);
}

int strCmpNoCase(std::string_view a, QStringView b) {
    return differenceNoCase(a, b);
}

int findNoCase(std::string_view text, std::string_view needle, std::size_t start) {
    // `substr` throws when it starts past the end, hence the clamp.
    const std::string_view rest = text.substr(std::min(start, text.size()));
    const auto found = std::ranges::search(rest, needle, {}, toLowerChar, toLowerChar);
    // An empty needle yields an empty match, and so -1 too. The index counts from the start of
    // `text`, not of `rest`.
    return found.empty() ? -1 : static_cast<int>(found.begin() - text.begin());
}

void lowerAsciiInPlace(std::span<char> text) {
    std::ranges::transform(text, text.begin(), toLowerChar);
}

void toForwardSlashes(std::span<char> path) {
    std::ranges::replace(path, '\\', '/');
}

std::string_view skipPastLastColon(std::string_view path) {
    const std::size_t colon = path.rfind(':');
    return colon == path.npos || colon == 0 ? path : path.substr(colon + 1);
}

}  // namespace lumvex
