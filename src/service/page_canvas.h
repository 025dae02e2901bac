#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <utility>

#include "base/memory.h"
#include "pdf/handles.h"

namespace lumvex {

/// The picture of the page at hand. Its memory serves all the pages of a job, since fresh memory costs ten times more
/// than whitening used memory. It must not outlive the context that it was last given.
class PageCanvas {
public:
    /// Starts a white page over `box`. Throws `PdfError`, before any memory is taken when the box is too large.
    void beginPage(fz_context* context, const fz_irect& box);

    /// The RGBA pixmap, to paint on. Ask for it anew after any other call.
    fz_pixmap& pixmap();
    int width() const { return pixmap_->w; }
    int height() const { return pixmap_->h; }

    /// Makes the page white again.
    void clear();
    /// Tells that nothing was painted on the pixmap after all, which saves looking at it.
    void noteUntouched() { whiteBytes_ = pageBytes(); }

    /// Saves the page. A white page is encoded once for each size. Throws `PdfError`.
    void writeJpeg(const QString& path);

private:
    size_t pageBytes() const { return pixmap_->stride * pixmap_->h; }

    MemBlock<unsigned char> samples_;
    size_t capacity_ = 0;
    size_t whiteBytes_ = 0;  ///< so many of the first samples are known to be white
    PixmapHandle pixmap_;
    std::map<std::pair<int, int>, QByteArray> whiteJpegs_;
};

}  // namespace lumvex
