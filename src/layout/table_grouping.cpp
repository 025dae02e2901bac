#include "layout/table_grouping.h"

#include <utility>

namespace lumvex {
namespace {

/// An exchange sort: the order in which it leaves the cells of one row decides which of two crossing cells a grid
/// keeps.
void sortCellsByTop(QList<TableCell>& cells) {
    for (auto first = cells.begin(); first != cells.end(); ++first) {
        for (auto other = first + 1; other != cells.end(); ++other) {
            if (first->box.top > other->box.top)
                std::swap(*first, *other);
        }
    }
}

}  // namespace

QList<TableGroup> groupTablesIntoBands(QList<TableCell> cells) {
    sortCellsByTop(cells);
    QList<TableGroup> groups;
    for (const TableCell& cell : std::as_const(cells)) {
        // With the tops ascending, only the last group can still reach down to this cell.
        if (groups.isEmpty() || cell.box.top > groups.last().box.bottom)
            groups.append({.box = cell.box});
        TableGroup& group = groups.last();
        group.box = group.box.united(cell.box);
        group.cells.append(cell);
    }
    return groups;
}

}  // namespace lumvex
