/*
 * Gives the writers a common view of a pixmap's samples, which it reads in place without owning
 * them. The rows are reached through the stride, so padding between them does no harm.
 */
#include "image/pixmap_rows.h"

#include <algorithm>

#include "pdf/error.h"

namespace lumvex {

PixmapRows::PixmapRows(fz_context* context, const fz_pixmap* pixmap)
    : width(fz_pixmap_width(context, pixmap)),
      height(fz_pixmap_height(context, pixmap)),
      pixelSamples(fz_pixmap_components(context, pixmap)),
      hasAlpha(fz_pixmap_alpha(context, pixmap) != 0),
      stride(fz_pixmap_stride(context, pixmap)),
      samples(fz_pixmap_samples(context, pixmap)) {}

void PixmapRows::requireRgb(const char* format) const {
    // Alpha is not counted, so four samples pass when one is alpha, but four colour samples are
    // refused.
    if (colorSamples() != kRgbSamples)
        raiseError(QStringLiteral("pixmap must be rgb to write as %1").arg(format));
}

// The span sets how much is copied, so it must hold exactly four bytes for each pixel of the row.
void PixmapRows::copyRgbaRow(int y, std::span<std::uint8_t> rgba) const {
    const std::uint8_t* source = row(y);
    if (hasAlpha) {
        std::copy_n(source, rgba.size(), rgba.begin());
        return;
    }
    constexpr std::uint8_t kOpaque = 255;
    // copy_n returns the position after the three colours, which is where the alpha byte belongs.
    for (auto pixel = rgba.begin(); pixel != rgba.end(); pixel += kRgbaSamples, source += kRgbSamples)
        *std::copy_n(source, kRgbSamples, pixel) = kOpaque;
}

}  // namespace lumvex
