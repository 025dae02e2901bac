#include "pdf/pixmap.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"

namespace lumvex {
namespace {

/// How far a picture of this size has to shrink to keep within the bounds: 1 or more when it need not.
double shareThatFits(double width, double height) {
    width = std::max(width, 1.0);
    height = std::max(height, 1.0);
    return std::min(
        {std::sqrt(kMaxPicturePixels / (width * height)), kMaxPictureSide / width, kMaxPictureSide / height});
}

}  // namespace

fz_matrix zoomTo(float dpi) {
    return fz_scale(dpi / kPointsPerInch, dpi / kPointsPerInch);
}

float fittingDpi(const fz_rect& box, float dpi) {
    // A first guess from the box's size, as rounding to whole pixels clamps what reaches far; then rounding out, which
    // adds up to a pixel on each side, is checked step by step.
    constexpr double kMargin = 0.999;
    constexpr int kMaxSteps = 8;
    const double scale = dpi / kPointsPerInch;
    const double guess = shareThatFits((double{box.x1} - box.x0) * scale + 2, (double{box.y1} - box.y0) * scale + 2);
    float fitting = guess < 1 ? static_cast<float>(dpi * guess * kMargin) : dpi;
    for (int step = 0; step < kMaxSteps; ++step) {
        const fz_irect pixels = fz_round_rect(fz_transform_rect(box, zoomTo(fitting)));
        const double share =
            shareThatFits(static_cast<double>(pixels.x1) - pixels.x0, static_cast<double>(pixels.y1) - pixels.y0);
        if (share >= 1)
            return fitting;
        fitting = static_cast<float>(fitting * share * kMargin);
    }
    return fitting;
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
