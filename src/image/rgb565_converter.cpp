/*
 * Converts one row of RGB or inverted CMYK samples at a time into 16-bit pixels, low byte first.
 * Both public methods end in `convertRow`, which fills an all-white row directly and otherwise has
 * a `RowPacker` average, dither and pack one box of source pixels for each output pixel. The row
 * counter carries over from call to call, so rows have to come in picture order for the dither
 * pattern to line up.
 */
#include "image/rgb565_converter.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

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

// ANDs the bytes together, so a single cleared bit gives less than 255. An empty span counts as
// white.
bool isWhite(std::span<const std::uint8_t> samples) {
    return std::reduce(samples.begin(), samples.end(), std::uint8_t{kFull}, std::bit_and<std::uint8_t>()) == kFull;
}

/// Each channel's mean over the box, after `bias` was added to its sum.
template <int PixelBytes>
std::array<int, PixelBytes> average(const std::uint8_t* source, std::size_t rowBytes, PixelBlock box, int bias) {
    std::array<int, PixelBytes> sums;
    // The bias decides the rounding: for four pixels that sum to 6, a bias of 0 gives 1 and a bias
    // of 2 gives 2.
    sums.fill(bias);
    for (int y = 0; y < box.height; ++y, source += rowBytes) {
        for (int x = 0; x < box.width; ++x) {
            for (int channel = 0; channel < PixelBytes; ++channel)
                sums[channel] += source[x * PixelBytes + channel];
        }
    }
    // Both sides of the box must be at least 1, or this divides by zero.
    for (int& sum : sums)
        sum /= box.width * box.height;
    return sums;
}

/// Makes the pixels of one row, from left to right. It lives on the stack so that its state stays in registers.
class RowPacker {
public:
    explicit RowPacker(bool ditherOn) : ditherOn_(ditherOn) {}

    // The offsets are 0 and 1 on even rows, 2 and 3 on odd ones.
    void setDitherPosition(std::size_t column, std::size_t row) {
        ditherOffset_ = static_cast<int>(2 * (row % 2) + column % 2);
    }

    int rgbBoxTo565(const std::uint8_t* source, std::size_t rowBytes, PixelBlock box) {
        const auto [red, green, blue] = average<kRgbBytes>(source, rowBytes, box, 0);
        return pack(ditherPixel({red, green, blue}));
    }

    int cmykBoxTo565(const std::uint8_t* source, std::size_t rowBytes, PixelBlock box) {
        const auto [cyan, magenta, yellow, black] =
            average<kCmykBytes>(source, rowBytes, box, box.width * box.height / 2);
        // An inverted sample of 255 means no ink, so black darkens the others by multiplying: 128
        // with a black of 128 gives 128 * 128 / 255 = 64.
        return pack(ditherPixel({cyan * black / kFull, magenta * black / kFull, yellow * black / kFull}));
    }

private:
    // Without the masks, the low bits of red would run into green's field and those of green into
    // blue's.
    static int pack(Rgb pixel) { return (pixel.red & 0xF8) << 8 | (pixel.green & 0xFC) << 3 | pixel.blue >> 3; }

    Rgb ditherPixel(Rgb pixel) {
        if (!ditherOn_)
            return pixel;
        return {dither(pixel.red, carry_.red, kDroppedOfFiveBits), dither(pixel.green, carry_.green, kDroppedOfSixBits),
                dither(pixel.blue, carry_.blue, kDroppedOfFiveBits)};
    }

    // Two reds of 100 at offsets 0 and 1 show the carry: the first packs as 96 and carries 4, the
    // second sums to 105, packs as 104 and carries 1.
    int dither(int value, int& carry, int droppedBits) const {
        const int sum = value + ditherOffset_ + carry;
        const bool saturated = sum >= kFull;
        carry = saturated ? 0 : sum & droppedBits;
        return saturated ? kFull : sum;
    }

    bool ditherOn_;
    int ditherOffset_ = 0;
    Rgb carry_;
};

}  // namespace

template <int PixelBytes>
void Rgb565Converter::convertRow(std::span<std::uint8_t> row, const std::uint8_t* source, std::size_t sourceRowBytes,
                                 PixelBlock box) {
    const auto fill = [=, ditherOn = ditherOn_, rowNumber = rowCounter_](auto boxOf) {
        // A new packer for each row starts with no carry, so the end of one row does not tint the
        // start of the next.
        RowPacker packer(ditherOn);
        for (std::size_t x = 0; x < row.size() / 2; ++x) {
            packer.setDitherPosition(x, rowNumber);
            const std::uint8_t* corner = source + x * boxOf().width * PixelBytes;
            const int word = PixelBytes == kRgbBytes ? packer.rgbBoxTo565(corner, sourceRowBytes, boxOf())
                                                     : packer.cmykBoxTo565(corner, sourceRowBytes, boxOf());
            row[2 * x] = static_cast<std::uint8_t>(word);
            row[2 * x + 1] = static_cast<std::uint8_t>(word >> 8);
        }
    };
    const bool unscaled = box.width == 1 && box.height == 1;
    // Dithering would give the same bytes, since 255 saturates under any offset and leaves no
    // carry.
    if (unscaled && isWhite({source, row.size() / 2 * PixelBytes}))
        std::ranges::fill(row, kFull);  // as most rows of a page's background are
    else if (unscaled)
        fill([] { return PixelBlock{}; });  // with a constant box the compiler drops the averaging and its divisions
    else
        fill([box] { return box; });
    // White rows count too, or the pattern would shift below them.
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
