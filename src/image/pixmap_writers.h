#pragma once

#include <QString>

struct fz_context;
struct fz_pixmap;

// Each writer creates or replaces the file at `path`. The pixmap is RGB, with or without alpha; the PNG writer also
// takes grey. When anything fails, a writer throws `PdfError` and leaves no partial file.

namespace lumvex {

/// Baseline, at quality 75, without a density.
void fz_write_jpeg(fz_context* context, fz_pixmap* pixmap, const QString& path);

void fz_write_png(fz_context* context, fz_pixmap* pixmap, const QString& path, bool saveAlpha = false);

/// Uncompressed, 32 bits to the pixel.
void fz_write_bmp(fz_context* context, fz_pixmap* pixmap, const QString& path);

/// Uncompressed and big-endian, with premultiplied alpha.
void fz_write_tiff(fz_context* context, fz_pixmap* pixmap, const QString& path);

/// Reduced to 256 colours.
void fz_write_gif(fz_context* context, fz_pixmap* pixmap, const QString& path);

}  // namespace lumvex
