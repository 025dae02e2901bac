#pragma once

#include <QString>

#include "pdf/display_list.h"

namespace lumvex {

struct Watermark {
    QString text{};
    double angle = 0;    ///< in degrees, clockwise
    double opacity = 0;  ///< 0 to 1
};

/// Stamps the watermark across an RGBA pixmap, as long as the pixmap's smaller side and centred.
///
/// Font and colour are those of the first text in a template of the resource directory: "watermark/watermark_kor.pdf"
/// when the first Hangul or Han character is Hangul, else "watermark/watermark_chn.pdf". Draws nothing in a cancelled
/// job. Throws `PdfError` when the template cannot be used.
void stampWatermarkFromTemplate(fz_pixmap& pixmap, const QString& resourceDir, const Watermark& watermark);

/// Replaces the text of the list's first fill-text node by the watermark's, and draws it through the device's
/// `draw_text_in_box`. A character for which the templates' fonts have no glyph is left out. Throws `PdfError`.
void fz_stamp_watermark_text(fz_context* context, fz_marked_display_list& list, fz_device& device,
                             const fz_irect& target, const fz_irect& layout, const Watermark& watermark);

}  // namespace lumvex
