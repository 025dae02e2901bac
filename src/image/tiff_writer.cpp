/*
 * Writes a pixmap as an uncompressed big-endian RGBA TIFF with one strip for each row.
 * `fz_write_tiff` checks the colours before it opens the output, and `writeTiff` releases
 * libtiff's handle before the file is committed.
 */
#include <memory>
#include <utility>
#include <vector>

#include <tiffio.h>

#include "base/file_system.h"
#include "image/output_file.h"
#include "image/pixmap_rows.h"
#include "image/pixmap_writers.h"

namespace lumvex {
namespace {

/// Frees libtiff's state and leaves the closing to `OutputFile`, which checks the result.
struct TiffReleaser {
    void operator()(TIFF* tiff) const { TIFFCleanup(tiff); }
};

bool writeFields(TIFF* tiff, const PixmapRows& rows) {
    const std::pair<ttag_t, int> fields[] = {
        {TIFFTAG_IMAGEWIDTH, rows.width},
        {TIFFTAG_IMAGELENGTH, rows.height},
        {TIFFTAG_SAMPLESPERPIXEL, PixmapRows::kRgbaSamples},
        {TIFFTAG_BITSPERSAMPLE, 8},
        {TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT},
        {TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG},
        {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB},
        {TIFFTAG_ROWSPERSTRIP, 1},
    };
    // The values pass through variable arguments, where libtiff reads its 16-bit fields as int.
    for (const auto& [tag, value] : fields) {
        if (TIFFSetField(tiff, tag, value) != 1)
            return false;
    }
    // libtiff checks the number of extra samples against the samples per pixel, so that field has
    // to be set first.
    const std::uint16_t premultipliedAlpha = EXTRASAMPLE_ASSOCALPHA;
    return TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &premultipliedAlpha) == 1;
}

bool writeStrips(TIFF* tiff, const PixmapRows& rows) {
    // The leading factor makes the product a `std::size_t` before it can overflow an int.
    std::vector<std::uint8_t> strip(std::size_t{1} * rows.width * PixmapRows::kRgbaSamples);
    for (int y = 0; y < rows.height; ++y) {
        rows.copyRgbaRow(y, strip);
        // With one row to a strip, the row number is also the strip number.
        if (TIFFWriteRawStrip(tiff, y, strip.data(), std::ssize(strip)) != std::ssize(strip))
            return false;
    }
    return true;
}

bool writeTiff(int descriptor, const QString& path, const PixmapRows& rows) {
    constexpr const char* kWriteBigEndian = "wb";
    const std::unique_ptr<TIFF, TiffReleaser> tiff(TIFFFdOpen(descriptor, nativePath(path).c_str(), kWriteBigEndian));
    // `TIFFCleanup` returns nothing, so a failure to write the directory has to show in this
    // flush.
    return tiff && writeFields(tiff.get(), rows) && writeStrips(tiff.get(), rows) && TIFFFlush(tiff.get()) == 1;
}

}  // namespace

void fz_write_tiff(fz_context* context, fz_pixmap* pixmap, const QString& path) {
    const PixmapRows rows(context, pixmap);
    rows.requireRgb("tiff");
    OutputFile file(path);
    file.requireOpen();
    if (!writeTiff(file.descriptor(), path, rows))
        file.raiseWriteError();
    file.commit();
}

}  // namespace lumvex
