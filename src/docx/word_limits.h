#pragma once

#include <algorithm>

#include "base/units.h"

// The format sets no bounds on these values, but Word does, and it may refuse a whole file for one that lies outside.

namespace lumvex::docx {

/// In twips: the largest side of a page, and the most that anything on it may measure.
constexpr int kMaxLength = 22 * kTwipsPerInch;
constexpr int kMinPageSide = kTwipsPerInch / 10;

/// In half points.
constexpr int kMinFontSize = 2;
constexpr int kMaxFontSize = 3276;

constexpr int kMaxTableColumns = 63;

/// The nearest width or height that Word accepts, in whole twips.
constexpr int limitedLength(double twips) {
    return std::clamp(truncateToInt(twips), 0, kMaxLength);
}

/// Likewise for a position, which may lie left of or above its page.
constexpr int limitedOffset(int twips) {
    return std::clamp(twips, -kMaxLength, kMaxLength);
}

constexpr int limitedPageSide(int twips) {
    return std::clamp(twips, kMinPageSide, kMaxLength);
}

constexpr int limitedFontSize(double halfPoints) {
    return std::clamp(truncateToInt(halfPoints), kMinFontSize, kMaxFontSize);
}

}  // namespace lumvex::docx
