#pragma once

#include "model/table_model.h"

namespace lumvex {

/// A copy of `table`, which has cells, with at most `maxColumns` columns. It keeps its size and all its text.
///
/// The first column and the widest of the others stay, and each takes in the columns that follow it. A cell that is
/// left without a column hands its text to the cell on its left.
CTableModel limitColumns(const CTableModel& table, int maxColumns);

}  // namespace lumvex
