#pragma once

#include <string_view>
#include <vector>

namespace lumvex {

/// The pages that `text` names, in rising order and each once; none when an item is bad or lies outside 1..`pageCount`.
///
/// Items are separated by commas: "All", "N", "N-M" in either order, "N-" or "-N" for N to the last page, and "-" for
/// the last page. Blanks before a number and anything after it are ignored.
///
/// The list ends with its first page beyond `pagesInDocument`. That page fails the job, so a count that is far too high
/// need not cost any memory.
std::vector<int> parsePageList(std::string_view text, int pageCount, int pagesInDocument);

}  // namespace lumvex
