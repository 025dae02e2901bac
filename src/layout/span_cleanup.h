#pragma once

#include <QList>

#include "page/text_line.h"

namespace lumvex {

/// Removes the spans that hold only white space and the lines left without spans, and fits the other lines' boxes.
void removeBlankSpans(QList<TextLine>& lines);

/// Settles the overlaps between spans of different lines, then drops and fits lines as `removeBlankSpans` does.
///
/// Text printed twice collapses into one span, which turns bold when the copy was shifted. Spans of one style that
/// overlap on a row are joined; other overlapping spans have their boxes trimmed.
void removeDuplicateSpans(QList<TextLine>& lines);

}  // namespace lumvex
