/*
 * Encodes packed bitmaps as JPEG into any saver, or into memory. The input is checked first, then
 * each row goes through toScanline to a JpegCompressor, whose start, writeRow and finish must come
 * in that order. Pixels of 16 bits or fewer are expanded into one reused row of four-byte pixels,
 * while deeper ones are passed on as they lie. Libjpeg errors and failed allocations end as false.
 */
#include "image/jpeg_encoder.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>
#include <vector>

#include "base/units.h"
#include "image/jpeg_compressor.h"

namespace lumvex {
namespace {

constexpr int kMemoryQuality = 80;
constexpr int kInitialCapacity = 32768;
constexpr std::array kDepths = {1, 4, 8, 16, 24, 32};

/// Four bytes a pixel let the compiler vectorise the conversions.
using Rgbx = std::array<std::uint8_t, JpegSettings::kRgbxBytes>;

// An inch is 25,400 microns, so 2835 pixels per metre become 72 dpi. A header without a resolution
// gives 0, which JpegSettings takes as no density.
int dpiOf(int pixelsPerMeter) {
    constexpr int kMicronsPerInch = 25'400;
    constexpr int kMicronsPerMeter = 1'000'000;
    return mulDivRound(pixelsPerMeter, kMicronsPerInch, kMicronsPerMeter);
}

template <int Bits>
void expandIndexes(const std::uint8_t* row, std::span<const PaletteEntry> palette, std::span<Rgbx> scanline) {
    constexpr std::size_t kPerByte = 8 / Bits;
    for (std::size_t x = 0; x < scanline.size(); ++x) {
        // The leftmost pixel sits in the highest bits. With 1 bit per pixel, x = 10 reads byte 1
        // and shifts it by 5; with 4 bits, x = 3 reads byte 1 and shifts it by 0.
        const std::size_t shift = (kPerByte - 1 - x % kPerByte) * Bits;
        // The index is not checked here: canEncode has made sure that the palette has an entry for
        // every value of this many bits.
        const PaletteEntry entry = palette[(row[x / kPerByte] >> shift) & ((1 << Bits) - 1)];
        scanline[x] = {entry.red, entry.green, entry.blue, 0};
    }
}

void expandRgb565(const std::uint8_t* row, std::span<Rgbx> scanline) {
    // A channel at its highest value becomes 255, so that white stays white.
    const auto widen = [](int bits, int mask) {
        const auto value = static_cast<std::uint8_t>(bits & mask);
        return value == mask ? std::uint8_t{0xFF} : value;
    };
    for (std::size_t x = 0; x < scanline.size(); ++x) {
        const int low = row[2 * x];
        const int high = row[2 * x + 1];
        // Green straddles the two bytes: three bits from the high one, three from the low one.
        // Pure green, 0x07E0, has high 0x07 and low 0xE0, which combine to 0xFC and widen to 255,
        // while red and blue come out as 0.
        scanline[x] = {widen(high, 0xF8), widen(high << 5 | low >> 3, 0xFC), widen(low << 3, 0xF8), 0};
    }
}

/// The row as libjpeg takes it: `row` itself, or its pixels expanded into `scanline`.
const std::uint8_t* toScanline(const std::uint8_t* row, int bits, std::span<const PaletteEntry> palette,
                               std::span<Rgbx> scanline) {
    switch (bits) {
        case 1: expandIndexes<1>(row, palette, scanline); break;
        case 4: expandIndexes<4>(row, palette, scanline); break;
        case 8: expandIndexes<8>(row, palette, scanline); break;
        case kRgb565Bits: expandRgb565(row, scanline); break;
        // Only 24 and 32 bits get here, as canEncode has refused other depths.
        default: return row;
    }
    // The result points into scanline, so it holds just until the next row is expanded.
    return reinterpret_cast<const std::uint8_t*>(scanline.data());
}

bool canEncode(const BITMAPINFOHEADER& header, std::size_t paletteSize, std::size_t pixelBytes) {
    const int bits = header.bitCount;
    // The sides are checked before the size is computed from them. The palette matters up to 8
    // bits: a depth of 4 needs at least 16 entries, and spare ones do no harm.
    return header.width > 0 && header.height > 0 && std::ranges::count(kDepths, bits) == 1 &&
           (bits > kMaxPaletteBits || paletteSize >= std::size_t{1} << bits) &&
           std::cmp_greater_equal(pixelBytes, dibImageSize(header, kPackedRowAlignment));
}

}  // namespace

bool encodeDibToJpeg(CImageSaver& saver, const BITMAPINFOHEADER& header, std::span<const PaletteEntry> palette,
                     std::span<const std::uint8_t> pixels, int quality) {
    if (!canEncode(header, palette.size(), pixels.size()))
        return false;
    const int bits = header.bitCount;
    const std::size_t rowBytes = dibRowBytes(header, kPackedRowAlignment);
    try {
        JpegCompressor compressor(saver);
        // The pixel size must match what toScanline returns: 3 or 4 bytes for rows passed through,
        // 4 for expanded ones.
        compressor.start({.width = header.width,
                          .height = header.height,
                          .pixelBytes = bits > kRgb565Bits ? bits / 8 : JpegSettings::kRgbxBytes,
                          .quality = quality,
                          .xDpi = dpiOf(header.xPixelsPerMeter),
                          .yDpi = dpiOf(header.yPixelsPerMeter)});
        std::vector<Rgbx> scanline(header.width);
        // Output reaches the saver as the rows are compressed, so a failure can leave the start of
        // a JPEG there.
        for (int y = 0; y < header.height; ++y)
            compressor.writeRow(toScanline(&pixels[y * rowBytes], bits, palette, scanline));
        compressor.finish();
        return true;
    } catch (const JpegError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool saveDibAsJpeg(CImageSaver& saver, const PackedBitmap& bitmap, int quality) {
    return encodeDibToJpeg(saver, bitmap.header, bitmap.palette, bitmap.pixels, quality);
}

std::optional<QByteArray> encodeJpegToMemory(const PackedBitmap& bitmap) {
    CMemorySaver saver;
    // The saver must be open before anything is written, and its buffer is taken only after the
    // whole file has been encoded.
    if (!saver.open(kInitialCapacity) || !saveDibAsJpeg(saver, bitmap, kMemoryQuality))
        return std::nullopt;
    return saver.detachBuffer();
}

}  // namespace lumvex
