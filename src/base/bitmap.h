#pragma once

#include <cstdint>

namespace lumvex {

/// The header of a device-independent bitmap, laid out as in a file. A palette or three bit masks follow it, then the
/// pixel rows.
struct BITMAPINFOHEADER {
    std::uint32_t size = sizeof(BITMAPINFOHEADER);
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t xPixelsPerMeter = 0;
    std::int32_t yPixelsPerMeter = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t colorsImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

constexpr std::uint32_t kDibBitFields = 3;  ///< The compression of a bitmap with bit masks.
constexpr int kDibPaletteEntryBytes = 4;
constexpr int kDibMaskBytes = 12;

// `alignment` is what a row is padded to: 8, 16 or 32 bits. Rows have no bytes with any other, or with a negative
// width. A size too large for its type is the largest value of that type.

std::int64_t dibRowBytes(const BITMAPINFOHEADER& header, int alignment);
/// The bytes of all rows, whichever way up the sign of the height puts them.
std::int64_t dibImageSize(const BITMAPINFOHEADER& header, int alignment);
/// The bytes of the header, the palette and the masks: where the rows begin.
std::int64_t dibPixelOffset(const BITMAPINFOHEADER& header);
std::int64_t dibTotalSize(const BITMAPINFOHEADER& header, int alignment);

}  // namespace lumvex
