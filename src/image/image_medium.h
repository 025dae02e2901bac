#pragma once

#include <algorithm>
#include <cstdint>

namespace lumvex {

/// Where a loader's bytes come from, or where a saver's go.
enum class ImageMedium { File = 1, Memory = 2 };

/// `from + offset`, held between 0 and `end`. Neither `from` nor `end` is negative.
constexpr std::int64_t positionWithin(std::int64_t from, std::int64_t offset, std::int64_t end) {
    return from + std::clamp(offset, -from, end - from);
}

}  // namespace lumvex
