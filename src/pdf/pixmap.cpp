#include "pdf/pixmap.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace lumvex {
namespace {

constexpr unsigned char kWhite = 255;

}  // namespace

bool fitsInPixmap(const fz_irect& box) {
    constexpr double kMaxBytes = 2.0 * (1 << 30);
    constexpr double kBytesPerPixel = 4;
    const auto width = static_cast<double>(int64_t{box.x1} - box.x0);
    const auto height = static_cast<double>(int64_t{box.y1} - box.y0);
    return width * height * kBytesPerPixel <= kMaxBytes;
}

PixmapHandle newWhitePixmap(fz_context* context, const fz_irect& box) {
    if (!fitsInPixmap(box))
        raiseError("pixmap too large");
    auto pixmap = PixmapHandle::from(context, fz_new_pixmap_with_bbox, fz_device_rgb(context), box, nullptr, 1);
    fz_clear_pixmap_with_value(context, pixmap.get(), kWhite);
    return pixmap;
}

bool isWhite(const fz_pixmap& pixmap) {
    const std::vector<unsigned char> whiteRow(static_cast<size_t>(pixmap.w) * pixmap.n, kWhite);
    for (int y = 0; y < pixmap.h && !whiteRow.empty(); ++y) {
        if (std::memcmp(pixmap.samples + y * pixmap.stride, whiteRow.data(), whiteRow.size()) != 0)
            return false;
    }
    return true;
}

}  // namespace lumvex
