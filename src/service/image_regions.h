#pragma once

#include <QList>

#include "page/image_region.h"
#include "pdf/display_list.h"

namespace lumvex {

struct RegionSearch {
    fz_rect page{};           ///< in points
    bool imagesOnly = false;  ///< every image whole and by itself, however small, and no drawings
    bool hasText = false;     ///< without text, what table detection has taken is graphics after all
};

/// Gathers the images and paths that tables and underlines have left into regions of things that touch, and marks their
/// nodes. Tiny regions and drawings that cover most of the page go to the background. Only `box`, `kind` and `nodes`
/// are set. Stops early in a cancelled job.
QList<ImageRegion> collectImageRegions(fz_marked_display_list& list, const RegionSearch& search);

/// Moves the lines that lie inside a frame region into it. A frame that gets none is plain graphics.
void moveLinesIntoRegions(QList<TextLine>& lines, QList<ImageRegion>& regions);

}  // namespace lumvex
