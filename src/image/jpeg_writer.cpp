/*
 * Writes an RGB pixmap to a JPEG file, row by row through a JpegCompressor. The file is kept only
 * if commit is reached; an error before that makes OutputFile delete it.
 */
#include "image/jpeg_compressor.h"
#include "image/output_file.h"
#include "image/pixmap_rows.h"
#include "image/pixmap_writers.h"
#include "pdf/error.h"

namespace lumvex {

void fz_write_jpeg(fz_context* context, fz_pixmap* pixmap, const QString& path) {
    const PixmapRows rows(context, pixmap);
    rows.requireRgb("jpeg");
    OutputFile file(path);
    file.requireOpen();
    try {
        JpegCompressor compressor(file.saver());
        // With alpha a pixel has 4 samples, and the compressor ignores the fourth, so rows need no
        // conversion.
        compressor.start({.width = rows.width, .height = rows.height, .pixelBytes = rows.pixelSamples});
        for (int y = 0; y < rows.height; ++y)
            compressor.writeRow(rows.row(y));
        compressor.finish();
    } catch (const JpegError& error) {
        // Callers expect the writers' common error type, so libjpeg's message is raised again as
        // that.
        raiseError(error.what());
    }
    file.commit();
}

}  // namespace lumvex
