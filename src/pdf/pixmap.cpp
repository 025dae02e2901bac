#include "pdf/pixmap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/units.h"

namespace lumvex {
namespace {

/// Rounding a box out to whole pixels adds up to a pixel at each end of a side.
constexpr double kRoundingPixels = 2;
/// More than the relative error of the few float operations through which MuPDF takes a box to pixels.
constexpr double kFloatError = 1e-6;

/// The most pixels that the side from `from` to `to` can take, per unit of the scale, before it is rounded out. Floats
/// lose more, in pixels, the farther the side lies from the origin.
double sidePerScale(double from, double to) {
    return std::max(to - from, 0.0) * (1 + kFloatError) + (std::abs(from) + std::abs(to)) * kFloatError;
}

}  // namespace

fz_matrix zoomTo(float dpi) {
    return fz_scale(dpi / kPointsPerInch, dpi / kPointsPerInch);
}

float fittingDpi(const fz_rect& box, float dpi) {
    // No scale makes MuPDF draw its infinite rectangle, or a box whose size is no number, any smaller.
    if (fz_is_infinite_rect(box) || !std::ranges::all_of(std::array{box.x0, box.y0, box.x1, box.y1},
                                                         [](float value) { return std::isfinite(value); }))
        return 0;
    const double scale = dpi / kPointsPerInch;
    const double width = sidePerScale(box.x0, box.x1) * scale;
    const double height = sidePerScale(box.y0, box.y1) * scale;
    if (width == 0 && height == 0)
        return dpi;
    // At a share k of the scale the picture has at most (width k + 2) (height k + 2) pixels. Solved for k, written so
    // that it keeps its precision when a side is short.
    const double rounding = kRoundingPixels * (width + height);
    const double spare = kMaxPicturePixels - kRoundingPixels * kRoundingPixels;
    const double byPixels = 2 * spare / (rounding + std::sqrt(rounding * rounding + 4 * width * height * spare));
    const double bySide = (kMaxPictureSide - kRoundingPixels) / std::max(width, height);
    const double share = std::min({1.0, byPixels, bySide});
    return share < 1 ? static_cast<float>(dpi * share) : dpi;
}

size_t checkedPixmapBytes(const fz_irect& box) {
    constexpr double kMaxBytes = 2.0 * (1 << 30);
    constexpr double kBytesPerPixel = 4;
    const double bytes = kBytesPerPixel * fz_irect_width(box) * fz_irect_height(box);
    if (bytes > kMaxBytes)
        raiseError("pixmap too large");
    return static_cast<size_t>(bytes);
}

PixmapHandle newWhitePixmap(fz_context* context, const fz_irect& box) {
    checkedPixmapBytes(box);
    auto pixmap = PixmapHandle::from(context, fz_new_pixmap_with_bbox, fz_device_rgb(context), box, nullptr, 1);
    fz_clear_pixmap_with_value(context, pixmap.get(), kWhiteSample);
    return pixmap;
}

std::vector<int> findInkedRows(const fz_pixmap& pixmap) {
    const std::vector<unsigned char> whiteRow(static_cast<size_t>(pixmap.w) * pixmap.n, kWhiteSample);
    std::vector<int> rows;
    for (int y = 0; y < pixmap.h; ++y) {
        if (!std::equal(whiteRow.begin(), whiteRow.end(), pixmap.samples + y * pixmap.stride))
            rows.push_back(y);
    }
    return rows;
}

}  // namespace lumvex
