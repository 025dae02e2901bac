#include "base/byte_strings.h"

#include <algorithm>

#include "base/characters.h"

namespace lumvex {

int strCmpNoCase(std::string_view a, std::string_view b) {
    const auto [restA, restB] = std::ranges::mismatch(a, b, {}, toLowerChar, toLowerChar);
    const int byteA = restA == a.end() ? 0 : widenByte(toLowerChar(*restA));
    const int byteB = restB == b.end() ? 0 : widenByte(toLowerChar(*restB));
    return byteA - byteB;
}

int findNoCase(std::string_view text, std::string_view needle, std::size_t start) {
    const std::string_view rest = text.substr(std::min(start, text.size()));
    const auto found = std::ranges::search(rest, needle, {}, toLowerChar, toLowerChar);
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
