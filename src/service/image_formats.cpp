/*
 * Maps a format's name to the function that writes it, through one table. The check and the save
 * share the same lookup, so a name that `isImageFormat` accepts is never unknown to `writePixmap`.
 */
#include "service/image_formats.h"

#include <algorithm>
#include <array>

#include "image/pixmap_writers.h"
#include "pdf/error.h"

namespace lumvex {
namespace {

struct ImageFormat {
    const char* name;
    void (*write)(fz_context*, fz_pixmap*, const QString& path);
};

// Gives `fz_write_png`, which takes one more argument, the signature that the table's entries
// share.
void writeOpaquePng(fz_context* context, fz_pixmap* pixmap, const QString& path) {
    fz_write_png(context, pixmap, path, false);
}

constexpr std::array<ImageFormat, 5> kImageFormats = {{
    {"jpg", fz_write_jpeg},
    {"png", writeOpaquePng},
    {"bmp", fz_write_bmp},
    {"tiff", fz_write_tiff},
    {"gif", fz_write_gif},
}};

const ImageFormat* findFormat(const QString& name) {
    // The comparison is exact and case-sensitive, so "JPG" and "jpeg" both find nothing.
    const auto found =
        std::ranges::find_if(kImageFormats, [&](const ImageFormat& format) { return name == format.name; });
    return found != kImageFormats.end() ? &*found : nullptr;
}

}  // namespace

bool isImageFormat(const QString& format) {
    return findFormat(format) != nullptr;
}

void writePixmap(fz_context* context, fz_pixmap& pixmap, const QString& path, const QString& format) {
    const ImageFormat* found = findFormat(format);
    if (!found)
        raiseError("cannot save image");
    found->write(context, &pixmap, path);
}

}  // namespace lumvex
