#pragma once

#include <QStringView>
#include <cstddef>
#include <span>
#include <string_view>

namespace lumvex {

// Case here is that of A to Z alone.

/// Negative, zero or positive: the difference of the first bytes that differ in more than case. A text that has ended
/// counts as a zero byte.
int strCmpNoCase(std::string_view a, std::string_view b);
/// The same against UTF-16 units, with each byte taken as 0 to 255.
int strCmpNoCase(std::string_view a, QStringView b);

/// The first index from `start` on at which `needle` lies within `text`, ignoring case. -1 when there is none or
/// `needle` is empty.
int findNoCase(std::string_view text, std::string_view needle, std::size_t start = 0);

void lowerAsciiInPlace(std::span<char> text);
void toForwardSlashes(std::span<char> path);

/// What follows the last colon; the whole of `path` when there is none, or only a leading one.
std::string_view skipPastLastColon(std::string_view path);

}  // namespace lumvex
