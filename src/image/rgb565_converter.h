#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace lumvex {

/// The block of source pixels that one output pixel averages.
struct PixelBlock {
    int width = 1;
    int height = 1;
};

/// Turns the rows of one picture, top first, into little-endian RGB565 pixels.
///
/// The dither adds a 2 x 2 pattern of offsets and carries the bits that packing drops to the next pixel of the row.
class Rgb565Converter {
public:
    void setDither(bool on) { ditherOn_ = on; }
    PixelBlock boxSize() const { return box_; }

    /// Fills `row` from red, green and blue bytes. `source` holds `box.height` rows, `sourceRowBytes` apart.
    void convertRgbRow(std::span<std::uint8_t> row, const std::uint8_t* source, std::size_t sourceRowBytes,
                       PixelBlock box);
    /// The same from inverted cyan, magenta, yellow and black bytes, as JPEG files hold them.
    void convertCmykRow(std::span<std::uint8_t> row, const std::uint8_t* source, std::size_t sourceRowBytes,
                        PixelBlock box);

private:
    template <int PixelBytes>
    void convertRow(std::span<std::uint8_t> row, const std::uint8_t* source, std::size_t sourceRowBytes,
                    PixelBlock box);

    std::size_t rowCounter_ = 0;
    bool ditherOn_ = true;
    PixelBlock box_;
};

}  // namespace lumvex
