#include "service/page_canvas.h"

#include "base/file_system.h"
#include "base/utf8.h"
#include "image/pixmap_writers.h"
#include "pdf/pixmap.h"

namespace lumvex {

void PageCanvas::beginPage(fz_context* context, const fz_irect& box) {
    const size_t bytes = checkedPixmapBytes(box);
    pixmap_ = {};
    if (bytes > capacity_) {
        samples_.reset();
        capacity_ = whiteBytes_ = 0;
        samples_.reset(static_cast<unsigned char*>(memAllocDense(bytes)));
        if (!samples_)
            raiseError("no memory for the page");
        capacity_ = bytes;
    }
    pixmap_ = PixmapHandle::from(context, fz_new_pixmap_with_bbox_and_data, fz_device_rgb(context), box, nullptr, 1,
                                 samples_.get());
    clear();
}

fz_pixmap& PageCanvas::pixmap() {
    whiteBytes_ = 0;
    return *pixmap_;
}

void PageCanvas::clear() {
    const size_t bytes = pageBytes();
    if (whiteBytes_ < bytes) {
        fz_clear_pixmap_with_value(pixmap_.context(), pixmap_.get(), kWhiteSample);
        whiteBytes_ = bytes;
    }
}

void PageCanvas::writeJpeg(const QString& path) {
    const size_t bytes = pageBytes();
    if (whiteBytes_ < bytes) {
        if (!isWhite(*pixmap_))
            return fz_write_jpeg(pixmap_.context(), pixmap_.get(), path);
        whiteBytes_ = bytes;
    }

    QByteArray& jpeg = whiteJpegs_[{width(), height()}];
    if (jpeg.isEmpty()) {
        fz_write_jpeg(pixmap_.context(), pixmap_.get(), path);
        jpeg = readWholeFile(path).value_or(QByteArray());
    } else if (!writeWholeFile(path, viewOf(jpeg))) {
        raiseError("File Open Error : " + path);
    }
}

}  // namespace lumvex
