#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/bitmap.h"

namespace lumvex {

/// The bits to which the rows of a packed bitmap are padded.
constexpr int kPackedRowAlignment = 8;
constexpr int kMaxPaletteBits = 8;
constexpr int kRgb565Bits = 16;

struct PaletteEntry {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
};

/// A decoded picture. Its rows run from the top down and are padded to whole bytes only. Pixels of 16 bits are
/// little-endian RGB565; pixels of 8 bits or fewer are indexes into the palette.
struct PackedBitmap {
    BITMAPINFOHEADER header{};
    std::vector<PaletteEntry> palette{};
    std::vector<std::uint8_t> pixels{};

    int width() const { return header.width; }
    int height() const { return header.height; }
    std::size_t rowBytes() const;

    std::span<std::uint8_t> row(int y) { return std::span(pixels).subspan(y * rowBytes(), rowBytes()); }
};

using DibHeaderBytes = std::array<std::uint8_t, sizeof(BITMAPINFOHEADER)>;

/// The header as a file holds it.
DibHeaderBytes dibHeaderBytes(const BITMAPINFOHEADER& header);

/// A black bitmap, with a black palette where it needs one. A depth of 0 or above 23 becomes 16.
/// None when a side is not positive or the pixels would take more than 2 GB.
std::optional<PackedBitmap> createDib(int width, int height, int bits);

}  // namespace lumvex
