#pragma once

#include <QList>
#include <cstddef>

#include "page/text_line.h"

namespace lumvex {

/// Removes the spans that hold only white space and the lines left without spans, and fits the other lines' boxes.
void removeBlankSpans(QList<TextLine>& lines);

/// Settles the overlaps between spans of different lines, then drops and fits lines as `removeBlankSpans` does.
///
/// Text printed twice collapses into one span, which turns bold when the copy was shifted. Spans of one style that
/// overlap on a row are joined; other overlapping spans have their boxes trimmed.
///
/// Lines are settled pair by pair in their order, but only where their spans can meet, found through a tree over the
/// lines: text printed many times over at one place costs about N log N steps, as text spread over a page does. A
/// crafted page whose lines only seem to meet stops being settled after about 16 N log N steps.
void removeDuplicateSpans(QList<TextLine>& lines);

/// A seam for tests, which compare the work of two pages: the steps that `removeDuplicateSpans` has taken on this
/// thread so far (nodes of its tree visited or updated, and pairs of lines settled).
std::size_t duplicateSearchStepsForTest();

}  // namespace lumvex
