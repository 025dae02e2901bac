#pragma once

#include <string_view>
#include <vector>

namespace lumvex {

/// Separates the names in a path of elements.
constexpr char kDomPathSeparator = '\\';

/// The names in `path`; none when it is empty.
std::vector<std::string_view> domSplitPath(std::string_view path);

}  // namespace lumvex
