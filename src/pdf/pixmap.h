#pragma once

#include <vector>

#include "pdf/handles.h"

namespace lumvex {

constexpr unsigned char kWhiteSample = 255;

/// The matrix from points to pixels at this resolution.
fz_matrix zoomTo(float dpi);

/// The most pixels that a picture of a page or region may have: 33.5 million, 134 MB as RGBA. At 300 dpi that is a
/// page a little smaller than A2, which would take 34.8 million.
constexpr double kMaxPicturePixels = 1 << 25;
/// The longest side of a picture. JPEG files stop at 65,500 pixels.
constexpr double kMaxPictureSide = 65'000;

/// The resolution, at most `dpi`, at which the picture of `box`, a box in points rounded out to whole pixels, keeps
/// within `kMaxPicturePixels` and `kMaxPictureSide`. It is `dpi` itself for any ordinary page. No resolution makes a
/// picture of MuPDF's infinite rectangle, or of a box with a coordinate that is no finite number, any smaller: 0.
float fittingDpi(const fz_rect& box, float dpi);

/// The size of an RGBA pixmap over `box`. Throws `PdfError` when that is more than 2 GiB.
size_t checkedPixmapBytes(const fz_irect& box);

/// An opaque white DeviceRGB pixmap with alpha over `box`. Throws `PdfError`, before any memory is taken when the box
/// is too large.
PixmapHandle newWhitePixmap(fz_context* context, const fz_irect& box);

/// The rows that have a sample other than white, counted from the top.
std::vector<int> findInkedRows(const fz_pixmap& pixmap);

}  // namespace lumvex
