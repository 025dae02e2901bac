/*
 * Lends one block of white memory to the pixmap of each page in turn, and saves pages as JPEG
 * through a cache keyed by their painted rows. Between pages the whole block is white: `dropPage`
 * whitens the inked rows before the next pixmap is laid over the same memory.
 */
#include "service/page_canvas.h"

#include <algorithm>
#include <new>

#include "base/file_system.h"
#include "base/utf8.h"
#include "image/pixmap_writers.h"
#include "pdf/pixmap.h"

namespace lumvex {
namespace {

constexpr size_t kMaxRememberedRows = 128;

/// The size of the pixmap and its inked rows, each behind its number. Nothing when they are too many to remember.
std::optional<QByteArray> describeInk(const fz_pixmap& pixmap, const std::vector<int>& inkedRows) {
    if (inkedRows.size() > kMaxRememberedRows)
        return std::nullopt;
    // The size comes first, so equal rows on pages of different size do not match. Row 17 of a
    // 2550 by 3300 picture gives "2550x3300,17:" and then the bytes of its pixels.
    QByteArray ink = QByteArray::number(pixmap.w) + 'x' + QByteArray::number(pixmap.h);
    for (const int y : inkedRows) {
        ink += ',' + QByteArray::number(y) + ':';
        ink.append(reinterpret_cast<const char*>(pixmap.samples + y * pixmap.stride), pixmap.w * pixmap.n);
    }
    return ink;
}

}  // namespace

void PageCanvas::beginPage(fz_context* context, const fz_irect& box, QSize pageSize) {
    dropPage();
    pageSize_ = pageSize;
    reserve(checkedPixmapBytes(box));
    pixmap_ = PixmapHandle::from(context, fz_new_pixmap_with_bbox_and_data, fz_device_rgb(context), box, nullptr, 1,
                                 samples_.get());
    // An empty list means that no row is inked, while no list means that this is unknown. Asking
    // for the pixmap to paint on drops the list, and `inkedRows` searches again when it is next
    // needed.
    inkedRows_.emplace();
}

fz_pixmap& PageCanvas::pixmap() {
    inkedRows_.reset();
    return *pixmap_;
}

void PageCanvas::writeJpeg(const QString& path) {
    const std::optional<QByteArray> ink = describeInk(*pixmap_, inkedRows());
    if (const QByteArray* jpeg = ink ? jpegs_.find(*ink) : nullptr) {
        if (!writeWholeFile(path, viewOf(*jpeg)))
            raiseError("File Open Error : " + path);
        return;
    }
    fz_write_jpeg(pixmap_.context(), pixmap_.get(), path);
    // A file that cannot be read back only misses the cache; the page itself is already saved.
    if (const std::optional<QByteArray> jpeg = ink ? readWholeFile(path) : std::nullopt)
        jpegs_.insert(*ink, *jpeg);
}

void PageCanvas::dropPage() {
    if (!pixmap_)
        return;
    for (const int y : inkedRows())
        std::fill_n(pixmap_->samples + y * pixmap_->stride, pixmap_->stride, kWhiteSample);
    pixmap_ = {};
}

void PageCanvas::reserve(size_t bytes) {
    if (bytes <= capacity_)
        return;
    // The old block goes first, so that the two are never held together. With the capacity at 0, a
    // failed allocation leaves the canvas ready for another try.
    samples_.reset();
    capacity_ = 0;
    // Rounds up to a multiple of `kHugePageBytes` that is always larger than the request: exactly
    // two of them become three.
    const size_t wanted = (bytes / kHugePageBytes + 1) * kHugePageBytes;
    samples_.reset(static_cast<unsigned char*>(memAllocDense(wanted)));
    if (!samples_)
        throw std::bad_alloc();
    capacity_ = wanted;
    std::fill_n(samples_.get(), capacity_, kWhiteSample);
}

const std::vector<int>& PageCanvas::inkedRows() {
    if (!inkedRows_)
        inkedRows_ = findInkedRows(*pixmap_);
    return *inkedRows_;
}

}  // namespace lumvex
