#include "pdf/pixmap.h"

#include <algorithm>

#include "base/units.h"

namespace lumvex {

fz_matrix zoomTo(float dpi) {
    return fz_scale(dpi / kPointsPerInch, dpi / kPointsPerInch);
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
