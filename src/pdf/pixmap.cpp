#include "pdf/pixmap.h"

#include <cstring>
#include <vector>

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

bool isWhite(const fz_pixmap& pixmap) {
    const std::vector<unsigned char> whiteRow(static_cast<size_t>(pixmap.w) * pixmap.n, kWhiteSample);
    for (int y = 0; y < pixmap.h && !whiteRow.empty(); ++y) {
        if (std::memcmp(pixmap.samples + y * pixmap.stride, whiteRow.data(), whiteRow.size()) != 0)
            return false;
    }
    return true;
}

}  // namespace lumvex
