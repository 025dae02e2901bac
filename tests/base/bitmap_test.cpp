/*
 * Checks row and total sizes of device-independent bitmaps for a table of headers.
 */
#include <climits>

#include <gtest/gtest.h>

#include "base/bitmap.h"

namespace lumvex {
namespace {

// Alignment is in bits, and a total is the 40-byte header, the colours and the rows: 40 + 2 * 4 +
// 8 * 1 = 56 for the one-bit case, 40 + 12 + 6 = 58 with three masks. An alignment of 4 gives no
// rows, and the last total is clamped.
TEST(Bitmap, SizesCountPaddingPaletteAndMasks) {
    const struct {
        BITMAPINFOHEADER header;
        int alignment;
        std::int64_t rowBytes;
        std::int64_t totalSize;
    } cases[] = {
        {{.width = 10, .height = 2, .bitCount = 24}, 16, 30, 100},
        {{.width = 10, .height = -2, .bitCount = 24}, 32, 32, 104},
        {{.width = 10, .height = 2, .bitCount = 24}, 4, 0, 40},
        {{.width = 8, .height = 8, .bitCount = 1}, 8, 1, 56},
        {{.width = 1, .height = 1, .bitCount = 8, .colorsUsed = 3}, 8, 1, 53},
        {{.width = 3, .height = 1, .bitCount = 16, .compression = kDibBitFields}, 8, 6, 58},
        {{.width = 65536, .height = 65536, .bitCount = 32}, 8, 1 << 18, (1LL << 34) + 40},
        {{.width = INT_MAX, .height = INT_MAX, .bitCount = 32}, 8, 4LL * INT_MAX, INT64_MAX},
    };
    for (const auto& [header, alignment, rowBytes, totalSize] : cases) {
        EXPECT_EQ(dibRowBytes(header, alignment), rowBytes);
        EXPECT_EQ(dibTotalSize(header, alignment), totalSize);
    }
}

}  // namespace
}  // namespace lumvex
