#pragma once

#include <QList>

#include "page/table_cell.h"

namespace lumvex {

/// The ruled cells of one table, and the box around them.
struct TableGroup {
    PixelBox box{};
    QList<TableCell> cells{};
};

/// Groups a page's cells into tables, from top to bottom. Cells whose heights overlap or touch belong together, so
/// tables that stand side by side form one group.
QList<TableGroup> groupTablesIntoBands(QList<TableCell> cells);

}  // namespace lumvex
