#pragma once

#include <QList>
#include <cstddef>

#include "page/text_line.h"

namespace lumvex {

/// Splits each line where a span's top or bottom jumps. The later parts become lines at the end of the list.
void splitLinesAtBaselineJumps(QList<TextLine>& lines);

/// Parts lines whose boxes overlap: a slight overlap is shared out between the two boxes, a larger one splits the lines
/// at the spans that collide. A line that lies inside another is left alone.
void separateOverlappingLines(QList<TextLine>& lines);

/// How many steps the searches for overlapping lines and colliding spans have taken in this thread, for tests that
/// count work. The tree of where lines lie counts its own (`boxTreeStepsForTest`).
std::size_t collisionStepsForTest();

}  // namespace lumvex
