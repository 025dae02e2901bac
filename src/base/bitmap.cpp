/*
 * Works out the byte sizes of a bitmap's parts from its header alone, in 64 bits, and clamps where
 * a product or sum could still overflow. The total builds on the pixel offset and the image size,
 * which builds on the row size.
 */
#include "base/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace lumvex {
namespace {

constexpr std::int64_t kLargestSize = std::numeric_limits<std::int64_t>::max();

std::int64_t paletteEntries(const BITMAPINFOHEADER& header) {
    constexpr int kDeepestPalette = 8;
    if (header.colorsUsed != 0)
        return header.colorsUsed;
    return header.bitCount <= kDeepestPalette ? 1 << header.bitCount : 0;
}

}  // namespace

std::int64_t dibRowBytes(const BITMAPINFOHEADER& header, int alignment) {
    if (header.width < 0 || (alignment != 8 && alignment != 16 && alignment != 32))
        return 0;
    const std::int64_t bits = std::int64_t{header.width} * header.bitCount;
    // Rounds up to whole units: 5 pixels of 24 bits are 120 bits, which at 32-bit alignment make 4
    // units, or 16 bytes.
    return (bits + alignment - 1) / alignment * (alignment / 8);
}

std::int64_t dibImageSize(const BITMAPINFOHEADER& header, int alignment) {
    const std::int64_t rowBytes = dibRowBytes(header, alignment);
    // Widened before abs, since the lowest 32-bit height has no positive counterpart in 32 bits.
    const std::int64_t rows = std::abs(std::int64_t{header.height});
    return rows != 0 && rowBytes > kLargestSize / rows ? kLargestSize : rowBytes * rows;
}

std::int64_t dibPixelOffset(const BITMAPINFOHEADER& header) {
    const int masks = header.compression == kDibBitFields ? kDibMaskBytes : 0;
    return std::int64_t{sizeof header} + paletteEntries(header) * kDibPaletteEntryBytes + masks;
}

std::int64_t dibTotalSize(const BITMAPINFOHEADER& header, int alignment) {
    const std::int64_t offset = dibPixelOffset(header);
    return offset + std::min(dibImageSize(header, alignment), kLargestSize - offset);
}

}  // namespace lumvex
