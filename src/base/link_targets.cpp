/*
 * Sorts link targets by first reducing the text to a plain form and then looking at what stands
 * before the first delimiter.
 */
#include "base/link_targets.h"

#include <algorithm>
#include <string>

#include "base/characters.h"

namespace lumvex {
namespace {

/// The target without blanks and controls, in lower case, with slashes for backslashes.
std::string normalized(std::string_view target) {
    std::string text;
    for (const char c : target) {
        // Bytes outside ASCII are kept as they are.
        if (!isAsciiChar(c) || (isPrintChar(c) && c != ' '))
            text += c == '\\' ? '/' : toLowerChar(c);
    }
    return text;
}

}  // namespace

LinkTarget classifyLinkTarget(std::string_view target) {
    const std::string text = normalized(target);
    if (text.empty())
        return LinkTarget::None;
    if (text.starts_with("//"))
        return LinkTarget::Unsafe;
    // A colon after a slash, question mark or hash belongs to no scheme: "docs/a:b" is relative,
    // while "a:b" has the scheme "a".
    const std::size_t end = text.find_first_of(":/?#");
    if (end == text.npos || text[end] != ':')
        return LinkTarget::Relative;
    const bool kept =
        std::ranges::find(kKeptLinkSchemes, std::string_view(text).substr(0, end)) != kKeptLinkSchemes.end();
    return kept ? LinkTarget::Kept : LinkTarget::Unsafe;
}

}  // namespace lumvex
