#pragma once

#include <mupdf/fitz.h>

namespace lumvex {

/// What the `draw_text_in_box` slot of `fz_extended_device` promises, done on a draw device. Throws `PdfError`.
void fz_draw_device_text_in_box(fz_context* context, fz_device* drawDevice, fz_text* text, fz_matrix ctm,
                                fz_colorspace* colorspace, const float* color, float alpha, fz_irect target,
                                fz_irect layout, double angle);

}  // namespace lumvex
