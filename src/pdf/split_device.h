#pragma once

#include "pdf/text_page.h"

namespace lumvex {

/// A device that sends filled and stroked text to a text device on `sheet` and `page`, which may be null, and paints
/// everything else on the pixmap, with the text that reaches it through `paint_text`. Text that clips does clip the
/// painting; invisible text goes nowhere. Flushing or closing it completes the text page. All three must outlive it.
/// Throws `PdfError`.
DeviceHandle fz_new_split_device(fz_context* context, fz_text_sheet* sheet, fz_text_page* page, fz_pixmap& pixmap);

}  // namespace lumvex
