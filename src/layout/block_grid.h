#pragma once

#include <QList>
#include <cstddef>

#include "page/cell_grid.h"
#include "page/table_cell.h"
#include "page/text_line.h"

namespace lumvex {

/// Cuts `block` into a grid whose cells do not overlap, hold one line at most and follow the ruled `cells`.
///
/// Left out are lines and cells that are empty or reach outside the block, a line that overlaps an earlier one, and a
/// cell that crosses a line or an earlier cell, a shaded cell counting as earlier than any unshaded one;
/// `unplacedLines` finds those lines. An empty block has an empty grid,
/// and a cancelled job an incomplete one.
CellGrid buildGrid(const PixelBox& block, const QList<TextLine>& lines, const QList<TableCell>& cells = {});

/// Those of `lines` that no cell of their `grid` holds.
/// How many steps the grids of this thread have taken to choose their lines and cells, to trim the boxes of the cut
/// around the cells and to find what each grid cell holds, for tests that count work.
std::size_t gridContentStepsForTest();

QList<TextLine> unplacedLines(const QList<TextLine>& lines, const CellGrid& grid);

}  // namespace lumvex
