#pragma once

#include <cstdint>
#include <string_view>

namespace lumvex {

/// The number at the start of `text`, after any blanks and whatever the locale. It is 0 when there is none or it is
/// out of range.
std::int64_t domParseInt64(std::string_view text);
float domParseFloat(std::string_view text);

}  // namespace lumvex
