#pragma once

#include <string_view>
#include <vector>

namespace lumvex {

/// The pages that `text` names, in rising order and each once; none when an item is bad or lies outside 1..`pageCount`.
///
/// Items are separated by commas: "All", "N", "N-M" in either order, "N-" or "-N" for N to the last page, and "-" for
/// the last page. Blanks before a number and anything after it are ignored.
std::vector<int> parsePageList(std::string_view text, int pageCount);

}  // namespace lumvex
