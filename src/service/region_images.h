#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "page/image_region.h"
#include "pdf/display_list.h"

namespace lumvex {

/// Where the pictures of a page's regions go.
struct RegionFiles {
    QString folder{};
    /// With the name "report", the files of page 3 are "report-0003(1).png" and so on. Without one they count up from
    /// "bg00300002.jpg", which leaves number 1 to the page's background.
    std::optional<QString> name{};
    QString format = "jpg";
};

/// The name of the page's background beside the unnamed pictures of its regions: "bg00300001.jpg" for page 3.
QString backgroundFileName(int page);

enum class RegionLook {
    Alone,  ///< its own nodes, unclipped and on white
    /// Its own nodes within their clips and masks, and the background and the tables around them. The picture is
    /// opaque, so it has to show what it will cover.
    AsOnPage,
};

/// Whether a region reaches so far beyond its page that only the part on the page should be drawn.
bool isTooLargeToDraw(const fz_rect& region, const fz_rect& page);

/// Draws each region at 150 dpi, or lower where its picture would have too many pixels, saves it, and fills in its
/// image fields and its pixel box at `dpi`. Throws `PdfError` when a picture cannot be saved or the job is cancelled.
void extractImageInPage(fz_context* context, fz_marked_display_list& list, QList<ImageRegion>& regions, float dpi,
                        int page, const RegionFiles& files, RegionLook look);

}  // namespace lumvex
