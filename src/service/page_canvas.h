#pragma once

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "base/byte_cache.h"
#include "base/memory.h"
#include "pdf/handles.h"

namespace lumvex {

/// The picture of the page at hand. It must not outlive the context that it was last given.
///
/// What lies behind the text of a page is mostly white and often the same from page to page. So one block of memory
/// serves all the pages of a job, only the rows that were painted on are whitened again, and a page with the same few
/// such rows as an earlier one is not encoded again.
class PageCanvas {
public:
    /// Starts a white picture over `box` of a page that is `pageSize` large in pixels at the resolution of the
    /// analysis; the two differ only for a page too large to be drawn at that resolution. Throws `PdfError`, before
    /// any memory is taken when the box is too large.
    void beginPage(fz_context* context, const fz_irect& box, QSize pageSize);

    /// The RGBA pixmap, to paint on. Ask for it anew after any other call.
    fz_pixmap& pixmap();
    QSize pictureSize() const { return {pixmap_->w, pixmap_->h}; }
    /// What the picture covers, whatever its own size.
    QSize pageSize() const { return pageSize_; }

    /// Saves the page. Throws `PdfError`.
    void writeJpeg(const QString& path);

private:
    void dropPage();
    void reserve(size_t bytes);
    const std::vector<int>& inkedRows();

    MemBlock<unsigned char> samples_;  ///< white but for the inked rows of `pixmap_`
    size_t capacity_ = 0;
    PixmapHandle pixmap_;
    QSize pageSize_;
    std::optional<std::vector<int>> inkedRows_;
    ByteCache jpegs_;  ///< by the ink of their pages
};

}  // namespace lumvex
