#include "image/rgb565_converter.h"

#include <array>

namespace lumvex {
namespace {

constexpr int kRgbBytes = 3;
constexpr int kCmykBytes = 4;
constexpr int kFull = 255;
constexpr int kDroppedOfFiveBits = 0x07;
constexpr int kDroppedOfSixBits = 0x03;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

/// The dither along one row. It lives on the stack so that its state stays in registers.
class RowDither {
public:
    void setDitherPosition(std::size_t column, std::size_t row) {
        offset_ = static_cast<int>(2 * (row % 2) + column % 2);
    }

    Rgb ditherPixel(Rgb pixel) {
        return {dither(pixel.red, carry_.red, kDroppedOfFiveBits), dither(pixel.green, carry_.green, kDroppedOfSixBits),
                dither(pixel.blue, carry_.blue, kDroppedOfFiveBits)};
    }

private:
    int dither(int value, int& carry, int droppedBits) const {
        const int sum = value + offset_ + carry;
        const bool saturated = sum >= kFull;
        carry = saturated ? 0 : sum & droppedBits;
        return saturated ? kFull : sum;
    }

    int offset_ = 0;
    Rgb carry_;
};

/// Each channel's mean over the box, after `bias` was added to its sum.
template <int PixelBytes>
std::array<int, PixelBytes> average(const std::uint8_t* source, std::size_t rowBytes, PixelBlock box, int bias) {
    std::array<int, PixelBytes> sums;
    sums.fill(bias);
    for (int y = 0; y < box.height; ++y, source += rowBytes) {
        for (int x = 0; x < box.width; ++x) {
            for (int channel = 0; channel < PixelBytes; ++channel) {
                sums[channel] += source[x * PixelBytes + channel];
            }
        }
    }
    for (int& sum : sums) {
        sum /= box.width * box.height;
    }
    return sums;
}

template <int PixelBytes>
Rgb colorOfBox(const std::uint8_t* source, std::size_t rowBytes, PixelBlock box) {
    if constexpr (PixelBytes == kRgbBytes) {
        const auto [red, green, blue] = average<kRgbBytes>(source, rowBytes, box, 0);
        return {red, green, blue};
    } else {
        const auto [cyan, magenta, yellow, black] =
            average<kCmykBytes>(source, rowBytes, box, box.width * box.height / 2);
        return {cyan * black / kFull, magenta * black / kFull, yellow * black / kFull};
    }
}

int packRgb565(Rgb pixel) {
    return (pixel.red & 0xF8) << 8 | (pixel.green & 0xFC) << 3 | pixel.blue >> 3;
}

}  // namespace

template <int PixelBytes>
void Rgb565Converter::convertRow(std::span<std::uint8_t> row, const std::uint8_t* source, std::size_t sourceRowBytes,
                                 PixelBlock box) {
    const auto fill = [row, ditherOn = ditherOn_, rowNumber = rowCounter_](auto colorAt) {
        RowDither dither;
        for (std::size_t x = 0; x < row.size() / 2; ++x) {
            dither.setDitherPosition(x, rowNumber);
            const Rgb color = colorAt(x);
            const int word = packRgb565(ditherOn ? dither.ditherPixel(color) : color);
            row[2 * x] = static_cast<std::uint8_t>(word);
            row[2 * x + 1] = static_cast<std::uint8_t>(word >> 8);
        }
    };
    if (box.width == 1 && box.height == 1) {
        // With a constant box the compiler drops the averaging, divisions included.
        fill([=](std::size_t x) { return colorOfBox<PixelBytes>(source + x * PixelBytes, 0, {}); });
    } else {
        fill([=](std::size_t x) {
            return colorOfBox<PixelBytes>(source + x * box.width * PixelBytes, sourceRowBytes, box);
        });
    }
    ++rowCounter_;
}

void Rgb565Converter::convertRgbRow(std::span<std::uint8_t> row, const std::uint8_t* source, std::size_t sourceRowBytes,
                                    PixelBlock box) {
    convertRow<kRgbBytes>(row, source, sourceRowBytes, box);
}

void Rgb565Converter::convertCmykRow(std::span<std::uint8_t> row, const std::uint8_t* source,
                                     std::size_t sourceRowBytes, PixelBlock box) {
    convertRow<kCmykBytes>(row, source, sourceRowBytes, box);
}

}  // namespace lumvex
