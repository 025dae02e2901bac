#pragma once

#include <QList>
#include <cstddef>

#include "page/table_cell.h"
#include "page/text_line.h"

namespace lumvex {

/// Removes the lines that overlap no cell.
void keepLinesInTables(QList<TextLine>& lines, const QList<TableCell>& cells);

/// Snaps the box of a line that pokes a few pixels into or out of a cell to the cell's edge, and cuts a line that runs
/// across a cell's left or right border between two of its spans.
void clipLinesAtTables(QList<TextLine>& lines, const QList<TableCell>& cells);

/// Snaps the spans' boxes likewise, and cuts a span that runs across a cell's right border between two characters. What
/// follows the cut becomes a new line at the end of the list.
void clipSpansAtTables(QList<TextLine>& lines, const QList<TableCell>& cells);

/// Cuts the box of a line that stands in a cell, but overhangs its borders, down to the cell. A grid would otherwise
/// leave that cell out, and its borders with it.
void fitLinesIntoCells(QList<TextLine>& lines, const QList<TableCell>& cells);

/// A seam for tests, which count the work of a search: the pairs of a line or a span and a cell that the clipping has
/// weighed on this thread. The trees and buckets that find them count their own (`boxTreeStepsForTest`,
/// `siftStepsForTest`).
std::size_t tableClippingStepsForTest();

}  // namespace lumvex
