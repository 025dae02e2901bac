#pragma once

#include <QList>

#include "page/table_cell.h"
#include "pdf/display_list.h"

namespace lumvex {

/// Finds the table cells that a page draws with ruling lines and appends them to `cells`, in pixels at `dpi` and moved
/// down by `yOffset`. Returns whether the page has any text; a page without has no tables.
///
/// Every path node of `list` comes out marked: as table when the cells draw it again, else as graphics. A cancelled job
/// stops it at its next step, with the marks and cells as they are then.
bool detectRulingTables(fz_marked_display_list& list, QList<TableCell>& cells, float dpi, int yOffset);

/// Gives cells whose like edges lie within a few pixels of each other the same edge, and ends a cell that reaches a few
/// pixels into the next one beside or below it where that one begins. Detection does this for its cells.
void snapCellEdges(QList<TableCell>& cells);

}  // namespace lumvex
