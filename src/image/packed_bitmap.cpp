/*
 * Creates blank packed bitmaps and gives the layout of their rows and header. createDib sets the
 * header first, since the sizes of the pixel buffer and the palette follow from it.
 */
#include "image/packed_bitmap.h"

#include <bit>
#include <limits>

namespace lumvex {
namespace {

constexpr int kMaxBits = 23;

}  // namespace

std::size_t PackedBitmap::rowBytes() const {
    return dibRowBytes(header, kPackedRowAlignment);
}

DibHeaderBytes dibHeaderBytes(const BITMAPINFOHEADER& header) {
    static_assert(std::endian::native == std::endian::little);
    // The bytes are copied as they lie in memory, which matches the little-endian file format only
    // on a little-endian machine, hence the assertion.
    return std::bit_cast<DibHeaderBytes>(header);
}

std::optional<PackedBitmap> createDib(int width, int height, int bits) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // Depths of 24 and 32 also end up as RGB565, so callers must read the depth from the header.
    if (bits <= 0 || bits > kMaxBits)
        bits = kRgb565Bits;

    PackedBitmap bitmap;
    BITMAPINFOHEADER& header = bitmap.header;
    header.width = width;
    header.height = height;
    header.bitCount = static_cast<std::uint16_t>(bits);
    // Without this mark, 16-bit pixels in a DIB would mean five bits for each colour.
    if (bits == kRgb565Bits)
        header.compression = kDibBitFields;
    // The limit is tested before the size is narrowed to 32 bits and before any pixels are
    // allocated.
    if (dibTotalSize(header, kPackedRowAlignment) > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    header.imageSize = static_cast<std::uint32_t>(dibImageSize(header, kPackedRowAlignment));

    if (bits <= kMaxPaletteBits)
        bitmap.palette.resize(std::size_t{1} << bits);
    bitmap.pixels.resize(header.imageSize);
    return bitmap;
}

}  // namespace lumvex
