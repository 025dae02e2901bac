#include "html/links.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/characters.h"

namespace lumvex {
namespace {

constexpr std::array<std::string_view, 4> kSafeSchemes{"http", "https", "ftp", "mailto"};

/// The target as a browser may come to read it.
std::string normalized(std::string_view target) {
    std::string text;
    for (const char c : target) {
        if (!isAsciiChar(c) || (isPrintChar(c) && c != ' '))
            text += c == '\\' ? '/' : toLowerChar(c);
    }
    return text;
}

}  // namespace

bool isSafeLink(std::string_view target) {
    const std::string text = normalized(target);
    // "//host" takes the scheme of the page, which is "file".
    if (text.empty() || text.starts_with("//"))
        return false;
    const std::size_t end = text.find_first_of(":/?#");
    if (end == text.npos || text[end] != ':')
        return true;
    return std::ranges::find(kSafeSchemes, text.substr(0, end)) != kSafeSchemes.end();
}

}  // namespace lumvex
