/*
 * Decodes JPEGs from a loader or a file into packed bitmaps, or reads just their header.
 * Decompressor ties libjpeg's codec to an error manager, whose failures arrive as JpegError, and
 * to a SourceManager that refills a buffer from the loader on demand. The steps have a fixed
 * order: construct, readHeader, then decode at the scale that jpegScaleFor picks from the header's
 * size. The entry functions catch JpegError and turn it into an empty result.
 */
#include "image/jpeg_decoder.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "base/file_system.h"
#include "base/units.h"
#include "image/jpeg_error.h"

namespace lumvex {
namespace {

// The start-of-image marker and the first byte of the marker after it. The view's length is found
// by counting up to the terminator, which gives 3 because none of these bytes is zero.
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";
constexpr std::size_t kBufferBytes = 4096;
constexpr int kMaxJpegScale = 16;
constexpr int kGrayBits = 8;
constexpr int kRgbBits = 24;

/// Feeds libjpeg from a loader.
class SourceManager : public jpeg_source_mgr {
public:
    explicit SourceManager(CImageLoader& loader) : jpeg_source_mgr{}, loader_(loader) {
        // libjpeg calls this before it first asks for data, so that fill can tell an empty source
        // from one that ends early.
        init_source = [](j_decompress_ptr codec) { of(codec).atStart_ = true; };
        fill_input_buffer = fill;
        skip_input_data = skip;
        resync_to_restart = jpeg_resync_to_restart;
        term_source = [](j_decompress_ptr) {};
    }

private:
    // The cast holds because Decompressor points src at a SourceManager.
    static SourceManager& of(j_decompress_ptr codec) { return *static_cast<SourceManager*>(codec->src); }

    static boolean fill(j_decompress_ptr codec) {
        SourceManager& source = of(codec);
        source.next_input_byte = source.buffer_.data();
        source.bytes_in_buffer = source.loader_.read(source.buffer_);
        // A source without a single byte is an error, which leaves by a jump. A later end is just
        // a warning: the end marker supplied here lets libjpeg finish the picture with what it
        // has. Since fill does not return FALSE, libjpeg never suspends for lack of input.
        if (source.bytes_in_buffer == 0) {
            if (source.atStart_)
                ERREXIT(codec, JERR_INPUT_EMPTY);
            WARNMS(codec, JWRN_JPEG_EOF);
            static constexpr std::array<JOCTET, 2> kEndOfImage = {0xFF, JPEG_EOI};
            source.next_input_byte = kEndOfImage.data();
            source.bytes_in_buffer = kEndOfImage.size();
        }
        source.atStart_ = false;
        return TRUE;
    }

    static void skip(j_decompress_ptr codec, long count) {
        SourceManager& source = of(codec);
        auto left = static_cast<std::size_t>(std::max(count, 0L));
        // Skipping 5000 bytes with 1000 in the buffer leaves 4000 to go; if the refill brings
        // 4096, the pointer moves on by 4000 and 96 bytes remain.
        while (left > source.bytes_in_buffer) {
            left -= source.bytes_in_buffer;
            fill(codec);
            // Bytes from the loader start at buffer_, so another address means that fill has
            // supplied the end marker.
            if (source.next_input_byte != source.buffer_.data())
                return;  // the data have ended, and the supplied end marker must not be skipped
        }
        source.next_input_byte += left;
        source.bytes_in_buffer -= left;
    }

    CImageLoader& loader_;
    std::array<JOCTET, kBufferBytes> buffer_{};
    bool atStart_ = true;
};

/// One picture being decoded. Every step throws `JpegError` when libjpeg gives up.
class Decompressor {
public:
    explicit Decompressor(CImageLoader& loader) : loader_(loader), source_(loader) {
        // The create call can already fail, so err must be set before it. It also clears the rest
        // of the struct, so src must be set after it. Both pointers lead into this object, which
        // therefore must not move.
        codec_.err = &errors_;
        errors_.run([this] { jpeg_create_decompress(&codec_); });
        codec_.src = &source_;
    }
    ~Decompressor() { jpeg_destroy_decompress(&codec_); }

    // The depth describes the file: a colour picture reports 24 bits, although decode turns it
    // into 16.
    CImageFileInfo readHeader() {
        errors_.run([this] { jpeg_read_header(&codec_, TRUE); });
        return {.type = MediaType::Jpeg,
                .width = static_cast<int>(codec_.image_width),
                .height = static_cast<int>(codec_.image_height),
                .bitsPerPixel = isGray() ? kGrayBits : kRgbBits};
    }

    std::optional<PackedBitmap> decode(int scale) {
        // jpeg_read_header fills these fields with defaults, so they must be set after readHeader,
        // and before jpeg_start_decompress, which works out the output size from the scale.
        codec_.dct_method = JDCT_IFAST;
        codec_.do_fancy_upsampling = FALSE;
        codec_.do_block_smoothing = FALSE;
        codec_.two_pass_quantize = FALSE;
        codec_.scale_num = scale;
        codec_.scale_denom = kFullJpegScale;
        errors_.run([this] { jpeg_start_decompress(&codec_); });

        std::optional<PackedBitmap> bitmap = createJpegDib();
        if (!bitmap || !readRows(*bitmap))
            return std::nullopt;
        // libjpeg reports an error here if rows are still unread, so this comes after readRows.
        // When decoding stops earlier, the destructor releases the codec.
        errors_.run([this] { jpeg_finish_decompress(&codec_); });
        return bitmap;
    }

private:
    bool isGray() const { return codec_.num_components == 1; }

    std::optional<PackedBitmap> createJpegDib() const {
        std::optional<PackedBitmap> bitmap =
            createDib(static_cast<int>(codec_.output_width), static_cast<int>(codec_.output_height),
                      isGray() ? kGrayBits : kRgb565Bits);
        // A grey bitmap has 256 entries, which createDib left black. A colour one has no palette,
        // so the loop does not run.
        for (std::size_t index = 0; bitmap && index < bitmap->palette.size(); ++index) {
            const auto level = static_cast<std::uint8_t>(index);
            bitmap->palette[index] = {level, level, level};
        }
        return bitmap;
    }

    /// False for a colour space other than grey, RGB and CMYK.
    bool readRows(PackedBitmap& bitmap) {
        // Rows of 8 bits have no padding here, so libjpeg can write its one byte per pixel
        // straight into the bitmap.
        if (isGray()) {
            for (int y = 0; y < bitmap.height(); ++y)
                readScanline(bitmap.row(y).data());
            return true;
        }
        const bool cmyk = codec_.out_color_space == JCS_CMYK;
        if (!cmyk && codec_.out_color_space != JCS_RGB)
            return false;

        // The buffer lives outside the calls made through run, so a libjpeg error unwinds it as an
        // ordinary exception.
        std::vector<JSAMPLE> samples(std::size_t{codec_.output_width} * codec_.output_components);
        for (int y = 0; y < bitmap.height(); ++y) {
            readScanline(samples.data());
            if (cmyk)
                loader_.convertCmykRow(bitmap.row(y), samples.data(), samples.size(), loader_.boxSize());
            else
                loader_.convertRgbRow(bitmap.row(y), samples.data(), samples.size(), loader_.boxSize());
        }
        return true;
    }

    void readScanline(JSAMPROW row) {
        errors_.run([&] { jpeg_read_scanlines(&codec_, &row, 1); });
    }

    CImageLoader& loader_;
    JpegErrorManager errors_;
    SourceManager source_;
    jpeg_decompress_struct codec_{};
};

}  // namespace

// Takes the larger ratio, so that the picture covers the box on both sides. For 800 by 600 and a
// box of 300 by 100 at 50 percent, the ratios are 150/800 and 50/600; 0.1875 times 8 is 1.5, which
// gives scale 2 and a picture of 200 by 150.
int jpegScaleFor(int width, int height, const DecodeTarget& target) {
    const auto ratioOf = [&target](int wanted, int actual) {
        if (target.percentage >= 1 && target.percentage < DecodeTarget::kWholeBox)
            wanted = mulDivRound(wanted, target.percentage, DecodeTarget::kWholeBox);
        return static_cast<float>(wanted) / static_cast<float>(std::max(actual, 1));
    };
    const float ratio = std::max(ratioOf(target.width, width), ratioOf(target.height, height));
    // The ratio is 0 when both sides of the box are 0. An exact 1 must be caught here, as the
    // formula below would make it 9.
    if (ratio == 0 || ratio == 1)
        return kFullJpegScale;
    // The upper limit of 15 keeps the result at 16 or less once 1 is added.
    const float eighths = std::clamp(ratio * kFullJpegScale, 0.0f, kMaxJpegScale - 1.0f);
    return static_cast<int>(eighths) + 1;
}

std::optional<CImageFileInfo> readJpegInfo(CImageLoader& loader) {
    try {
        return Decompressor(loader).readHeader();
    } catch (const JpegError&) {
        return std::nullopt;
    }
}

std::optional<CImageFileInfo> readJpegInfoFromFile(const CFileHandle& file, std::int64_t byteCount) {
    CFileLoader loader;
    return byteCount > 0 && loader.attach(file, 0, byteCount) ? readJpegInfo(loader) : std::nullopt;
}

std::optional<PackedBitmap> decodeJpegToDib(CImageLoader& loader, const DecodeTarget& target) {
    if (!loader.compareBytes(kJpegSignature))
        return std::nullopt;
    // This setting stays on the caller's loader after the decoding.
    if (target.colorKey)
        loader.setDither(false);
    // Allocation failures count as a picture that cannot be decoded, since the header alone
    // decides how much memory the bitmap takes.
    try {
        Decompressor decompressor(loader);
        const CImageFileInfo info = decompressor.readHeader();
        return decompressor.decode(jpegScaleFor(info.width, info.height, target));
    } catch (const JpegError&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<PackedBitmap> loadJpegFromFile(const CFileHandle& file, std::int64_t byteCount,
                                             const DecodeTarget& target, std::int64_t offset) {
    CFileLoader loader;
    // attach is given the end of the range, not its length: offset 100 with 50 bytes passes 100
    // and 150.
    return loader.attach(file, offset, offset + byteCount) ? decodeJpegToDib(loader, target) : std::nullopt;
}

std::optional<PackedBitmap> loadJpegFromPath(const QString& path, const DecodeTarget& target, std::int64_t offset) {
    const std::optional<FileStatus> status = fileStat(path);
    // The count is what remains after the offset. The temporary file handle lives until the whole
    // expression is done, so the file stays open while it is decoded.
    return status ? loadJpegFromFile(fileOpen(path, "rb"), status->size - offset, target, offset) : std::nullopt;
}

}  // namespace lumvex
