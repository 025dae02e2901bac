#pragma once

#include <QString>

#include <mupdf/fitz.h>

namespace lumvex {

/// True for "jpg", "png", "bmp", "tiff" and "gif".
bool isImageFormat(const QString& format);

/// Saves the pixmap in that format. Throws `PdfError` when the format is unknown or the file cannot be written.
void writePixmap(fz_context* context, fz_pixmap& pixmap, const QString& path, const QString& format);

}  // namespace lumvex
