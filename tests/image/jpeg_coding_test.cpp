/*
 * Checks the way from JPEG data to packed bitmaps and back. The decoding tests feed files from
 * pictureFile or from libjpeg itself to the decoder and compare 16-bit pixels, which hold 5 bits
 * of red, 6 of green and 5 of blue. The encoding tests build bitmaps of each depth by hand and let
 * Qt read the result. Damaged and incomplete input runs through both halves.
 */
#include <QtEndian>
#include <vector>

#include <gmock/gmock.h>

#include "image/jpeg_decoder.h"
#include "image/jpeg_encoder.h"
#include "image/jpeg_error.h"
#include "pictures.h"
#include "support/files.h"

namespace lumvex {
namespace {

using test::bytesOf;
using test::IsNear;
using test::pictureFile;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

std::optional<PackedBitmap> decode(const std::string& file, const DecodeTarget& target = {}) {
    CMemoryLoader loader;
    loader.attach(bytesOf(file));
    return decodeJpegToDib(loader, target);
}

// Joins byte pairs with the low byte first. The row needs an even length, since the byte after
// each even position is read too.
std::vector<int> wordsOf(std::span<const std::uint8_t> row) {
    std::vector<int> words;
    for (std::size_t at = 0; at < row.size(); at += 2)
        words.push_back(row[at] | row[at + 1] << 8);
    return words;
}

/// A JPEG of one four-component pixel, stored in the colour space `stored`.
std::string fourComponentFile(Bytes pixel, J_COLOR_SPACE stored) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct codec{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    Bytes buffer(4096);
    JSAMPLE* bytes = buffer.data();
    // libjpeg updates bytes and size in jpeg_finish_compress, so they are read after it. A file
    // larger than the buffer would make libjpeg allocate another that the caller has to free; one
    // pixel fits.
    unsigned long size = buffer.size();
    jpeg_mem_dest(&codec, &bytes, &size);

    codec.image_width = codec.image_height = 1;
    codec.input_components = 4;
    codec.in_color_space = JCS_CMYK;
    // The defaults depend on in_color_space, which must be set before, and they choose a stored
    // colour space, which the next call then replaces.
    jpeg_set_defaults(&codec);
    jpeg_set_colorspace(&codec, stored);
    jpeg_start_compress(&codec, TRUE);
    JSAMPROW row = pixel.data();
    jpeg_write_scanlines(&codec, &row, 1);
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    return {bytes, bytes + size};
}

// Dithering lifts red 6 to 13 in the second pixel, and 13 >> 3 = 1 gives the 0x0800 in 0x083F. The
// third row equals the first, so the pattern repeats after two rows and no carry passes between
// rows. Blue 255 stays at 31 without overflowing.
TEST(Rgb565, DithersWithAPatternAndACarryThatEndsWithTheRow) {
    const Bytes source = {6, 2, 255, 6, 2, 255, 6, 2, 255};
    Bytes row(6);
    Rgb565Converter converter;
    const auto convert = [&] {
        converter.convertRgbRow(row, source.data(), source.size(), {});
        return wordsOf(row);
    };
    EXPECT_THAT(convert(), ElementsAre(0x001F, 0x083F, 0x081F));  // red 6, 13, 11; green 2, 5, 3
    EXPECT_THAT(convert(), ElementsAre(0x083F, 0x083F, 0x083F));  // red 8, 9, 9; green 4, 5, 5
    EXPECT_THAT(convert(), ElementsAre(0x001F, 0x083F, 0x081F));
    converter.setDither(false);
    EXPECT_THAT(convert(), testing::Each(0x001F));
}

TEST(Rgb565, AveragesBoxesAndAppliesTheBlackOfCmyk) {
    Rgb565Converter converter;
    converter.setDither(false);
    Bytes row(2);
    // Rows are 7 bytes apart, so the 99s are padding to be skipped. Red is 510 / 4 = 127 and blue
    // 31 / 4 = 7, both rounded down; rounding up would give 128 and 8 and change the word.
    const Bytes rgb = {255, 0, 8, 0, 0, 7, 99, 255, 0, 8, 0, 0, 8, 99};
    converter.convertRgbRow(row, rgb.data(), 7, {2, 2});
    EXPECT_THAT(wordsOf(row), ElementsAre(0x7800));  // 127, 0, 7

    // Here 255 means no ink, and each colour is scaled by black / 255. Red comes to 128 and 127,
    // and their mean of 127.5 has to end as 128: 127 would give 0x7BE0.
    const Bytes cmyk = {255, 255, 0, 128, 255, 255, 0, 127};
    converter.convertCmykRow(row, cmyk.data(), cmyk.size(), {2, 1});
    EXPECT_THAT(wordsOf(row), ElementsAre(0x8400));  // 128, 128, 0
}

// For 80 x 80 the height decides: 5/8 of 120 is 75, too low, so 6/8 gives 120 x 90. A third member
// of 1 sets one eighth whatever the target. Without it the scale stays between 2/8, as for a width
// of 20, and 16/8, as for 999.
TEST(JpegDecoder, ScalesInEighthsUntilTheTargetIsCovered) {
    const struct {
        DecodeTarget target;
        QSize size;
    } cases[] = {{{80, 80}, {120, 90}},  {{800, 800, 1}, {20, 15}}, {{0, 0}, {160, 120}},  {{160, 1}, {160, 120}},
                 {{161, 1}, {180, 135}}, {{20, 1}, {40, 30}},       {{999, 1}, {320, 240}}};
    const std::string file = pictureFile({160, 120}, Qt::red);
    for (const auto& [target, size] : cases) {
        const std::optional<PackedBitmap> bitmap = decode(file, target);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(QSize(bitmap->width(), bitmap->height()), size) << target.width;
    }
}

// Five 16-bit pixels take 10 bytes, not padded to 12 as a Windows bitmap would be. The picture is
// black at the top and white at the bottom, which shows the order of the rows.
TEST(JpegDecoder, GivesUnpaddedRowsFromTheTopDown) {
    std::optional<PackedBitmap> color = decode(pictureFile({5, 32}, Qt::black));
    ASSERT_TRUE(color);
    EXPECT_EQ(color->pixels.size(), 5u * 2 * 32);
    EXPECT_EQ(wordsOf(color->row(0)).front(), 0);
    EXPECT_THAT(wordsOf(color->row(31)), testing::Each(0xFFFF));

    std::optional<PackedBitmap> gray = decode(pictureFile({5, 32}, QColor(128, 128, 128), QImage::Format_Grayscale8));
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->header.bitCount, 8);
    EXPECT_EQ(gray->palette.at(128).green, 128);
    EXPECT_THAT(Bytes(gray->row(0).begin(), gray->row(0).end()), ElementsAre(128, 128, 128, 128, 128));
}

TEST(JpegDecoder, TurnsFourComponentsIntoRgb) {
    for (const J_COLOR_SPACE stored : {JCS_CMYK, JCS_YCCK}) {
        // 255, 128 and 8 scaled by 132 / 255 give 132, 66 and 4. Dithering does not disturb this,
        // as it leaves the first pixel of a first row unchanged.
        const std::optional<PackedBitmap> bitmap = decode(fourComponentFile({255, 128, 8, 132}, stored));
        ASSERT_TRUE(bitmap);
        EXPECT_THAT(wordsOf(bitmap->pixels), ElementsAre(0x8200)) << stored;  // 132, 66, 4
    }
}

// Undithered, 100 gives 12, 25 and 12, which is 0x632C. Dithering would spread the lost remainder
// over neighbouring pixels, and they would no longer match one key colour.
TEST(JpegDecoder, KeepsAFlatColourFlatForAColourKey) {
    const std::string file = pictureFile({16, 32}, QColor(100, 100, 100));
    const auto isFlat = testing::Each(0x632C);
    EXPECT_THAT(wordsOf(decode(file).value().row(0)), testing::Not(isFlat));
    EXPECT_THAT(wordsOf(decode(file, {.colorKey = 0x646464}).value().row(0)), isFlat);
}

TEST(JpegDecoder, CompletesTruncatedPixelsButRefusesABrokenHeader) {
    const std::string file = pictureFile({256, 256}, Qt::blue);
    const std::size_t scan = file.find("\xFF\xDA");
    EXPECT_TRUE(decode(file.substr(0, (scan + file.size()) / 2)));
    // The last two put a stray byte where a marker belongs and a segment whose stated length runs
    // past the end of the file.
    for (const std::string& broken : {std::string(), file.substr(0, 1), file.substr(0, 3), file.substr(0, scan),
                                      "\xFF\xD8z" + file.substr(2), "\xFF\xD8\xFF\xE1\xFF\xFF" + file.substr(2)})
        EXPECT_FALSE(decode(broken)) << broken.size();
}

TEST(JpegDecoder, SurvivesEveryCutAndEveryDamagedByte) {
    const std::string file = pictureFile({40, 24}, Qt::red);
    const std::size_t scan = file.find("\xFF\xDA");
    // Beyond the header of the scan a cut loses only pixels.
    const std::size_t pixels = scan + 2 + qFromBigEndian<quint16>(file.data() + scan + 2);
    testing::internal::CaptureStderr();
    for (std::size_t size = 0; size < file.size(); ++size) {
        const std::optional<PackedBitmap> bitmap = decode(file.substr(0, size));
        if (size < scan) {
            EXPECT_FALSE(bitmap) << size;
        } else if (size >= pixels) {
            EXPECT_TRUE(bitmap && bitmap->width() == 40 && bitmap->height() == 24) << size;
        }
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Premature end of JPEG file"));

    testing::internal::CaptureStderr();
    // Inverts one byte at a time. A damaged file may decode or not; what counts is that no
    // exception escapes.
    for (std::size_t at = 0; at < file.size(); ++at) {
        std::string damaged = file;
        damaged[at] = static_cast<char>(~damaged[at]);
        EXPECT_NO_THROW(decode(damaged)) << at;
    }
    // Ends the capture and restores stderr; the text itself does not matter.
    testing::internal::GetCapturedStderr();
}

TEST(JpegDecoder, FindsAPictureInsideAFileAndSkipsLongSegments) {
    // The length 0x2710 is 10000 and includes its own two bytes, which leaves 9998 for the text.
    // Inserted at 2, the segment follows the start marker.
    const std::string comment = "\xFF\xFE\x27\x10" + std::string(9998, 'c');
    const test::TempDir folder;
    const QString path = folder.write("inside", "0123456789" + pictureFile({24, 16}, Qt::red).insert(2, comment));
    EXPECT_FALSE(loadJpegFromPath(path, {}));
    EXPECT_FALSE(loadJpegFromPath(path, {}, 1'000'000));
    EXPECT_EQ(loadJpegFromPath(path, {}, 10).value().width(), 24);
}

/// 18 pixels across, which leaves the last byte of a one-bit row partly used. `left` fills the first 16 of them.
PackedBitmap bitmapOf(int bits, const Bytes& left, const Bytes& right) {
    PackedBitmap bitmap{.header = {.width = 18, .height = 16, .bitCount = static_cast<std::uint16_t>(bits)},
                        .palette = std::vector<PaletteEntry>(256)};
    bitmap.palette[1] = {.blue = 0, .green = 128, .red = 255};
    for (int y = 0; y < bitmap.height(); ++y) {
        // 16 pixels take 2 * bits bytes. That is a multiple of each pattern's length, so the right
        // part starts with the first byte of its pattern.
        for (std::size_t at = 0; at < bitmap.rowBytes(); ++at) {
            const Bytes& pixel = at < 2u * bits ? left : right;
            bitmap.pixels.push_back(pixel[at % pixel.size()]);
        }
    }
    return bitmap;
}

// The right strip is orange in each depth: 0xC0 sets the last two one-bit pixels to palette entry
// 1, and 0xFC00 is red 31 and green 32. The strip begins at 16, a block boundary even with halved
// colour resolution, so no block mixes the two colours.
TEST(JpegEncoder, ReadsEveryDepth) {
    const PackedBitmap bitmaps[] = {
        bitmapOf(1, {0x00}, {0xC0}),     bitmapOf(4, {0x00}, {0x11}),      bitmapOf(8, {0}, {1}),
        bitmapOf(16, {0}, {0x00, 0xFC}), bitmapOf(24, {0}, {255, 128, 0}), bitmapOf(32, {0}, {255, 128, 0, 77})};
    for (const PackedBitmap& bitmap : bitmaps) {
        SCOPED_TRACE(bitmap.header.bitCount);
        const QImage image = QImage::fromData(encodeJpegToMemory(bitmap).value());
        ASSERT_EQ(image.size(), QSize(18, 16));
        EXPECT_THAT(image.pixel(4, 15), IsNear(Qt::black, 3));
        EXPECT_THAT(image.pixel(17, 15), IsNear(QColor(255, 128, 0), 3));
    }
}

TEST(JpegEncoder, KeepsWhiteAndTheResolution) {
    PackedBitmap bitmap = bitmapOf(16, {0xFF}, {0xFF});
    bitmap.header.xPixelsPerMeter = 3780;
    bitmap.header.yPixelsPerMeter = 11811;
    const QByteArray file = encodeJpegToMemory(bitmap).value();
    EXPECT_THAT(QImage::fromData(file).pixel(0, 0), IsNear(Qt::white, 0));
    // The JFIF header keeps the density at offset 13: a unit byte of 1 for inches, then two
    // big-endian words. 3780 * 0.0254 is about 96, or 0x0060, and 11811 * 0.0254 about 300, or
    // 0x012C.
    EXPECT_EQ(file.mid(13, 5).toHex(), "010060012c");  // dots per inch: 96 and 300
}

TEST(JpegEncoder, FailsForAnIncompleteBitmapAndForASaverThatTakesNothing) {
    const PackedBitmap sound = bitmapOf(8, {0}, {1});
    CMemorySaver saver;
    EXPECT_FALSE(saveDibAsJpeg(saver, sound, 80));

    ASSERT_TRUE(saver.open(0));
    // An 8-bit bitmap needs its full palette, even though these pixels use just entries 0 and 1.
    EXPECT_FALSE(encodeDibToJpeg(saver, sound.header, std::span(sound.palette).first(2), sound.pixels, 80));
    EXPECT_FALSE(encodeDibToJpeg(saver, sound.header, sound.palette, std::span(sound.pixels).subspan(1), 80));
    EXPECT_FALSE(saveDibAsJpeg(saver, bitmapOf(2, {0}, {0}), 80));
    // The same saver takes a complete bitmap, so the failures above come from their input.
    EXPECT_TRUE(saveDibAsJpeg(saver, sound, 80));
}

}  // namespace
}  // namespace lumvex
