#pragma once

#include "pdf/handles.h"

namespace lumvex {

/// Whether an RGBA pixmap over `box` stays within 2 GiB.
bool fitsInPixmap(const fz_irect& box);

/// An opaque white DeviceRGB pixmap with alpha over `box`. Throws `PdfError`, before any memory is taken when the box
/// is too large.
PixmapHandle newWhitePixmap(fz_context* context, const fz_irect& box);

/// Whether every sample is 255.
bool isWhite(const fz_pixmap& pixmap);

}  // namespace lumvex
