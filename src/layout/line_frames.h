#pragma once

#include <QList>
#include <cstddef>

#include "page/image_region.h"
#include "page/text_line.h"

namespace lumvex {

/// A frame region at `box` for `lines`, which are in page coordinates.
ImageRegion makeLineFrame(const PixelBox& box, QList<TextLine> lines);

/// Sorts `lines` from left to right and moves those that cannot share paragraphs with the others into frame regions,
/// which are appended to `regions`. Lines that nearly share a row are given the same top and bottom.
void groupLinesIntoFrames(QList<TextLine>& lines, QList<ImageRegion>& regions);

/// How many kept lines and stretches of them the search for clashing lines has met in this thread, for tests that count
/// work.
std::size_t lineGroupStepsForTest();

/// Appends frame regions that hold all of `lines`.
void frameAllLines(QList<TextLine> lines, QList<ImageRegion>& regions);

}  // namespace lumvex
