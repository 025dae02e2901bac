#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "xmldoc/clipboard.h"
#include "xmldoc/element.h"

namespace lumvex::test {

inline std::unique_ptr<CDomElement> tree(std::string_view text) {
    return domPasteElement(text);
}

/// The XML of a tree without its tabs and line ends, and with single quotes in place of double ones.
inline std::string flat(CDomElement& element) {
    std::string text;
    if (!element.writeTree(text))
        return "cannot be written";
    std::erase_if(text, [](char c) { return c == '\t' || c == '\r' || c == '\n'; });
    std::ranges::replace(text, '"', '\'');
    return text;
}

}  // namespace lumvex::test
