#pragma once

#include <QList>

#include "base/units.h"
#include "model/cell_matrix.h"
#include "model/cell_pools.h"
#include "page/cell_grid.h"
#include "page/table_cell.h"
#include "page/text_line.h"

namespace lumvex {

/// A grid with the lines and the ruled cells that it was built from. It refers to them and owns nothing.
struct GridContent {
    const CellGrid& grid;
    const QList<TextLine>& lines;
    const QList<TableCell>& ruledCells;
    float dpi;
};

/// What the formats ask for differently when a grid becomes cells.
struct GridImportRules {
    int unitsPerInch = 0;      ///< of the column widths and row heights
    int thickBorderWidth = 0;  ///< a rule at least this wide is thick
    RightAlignment rightAlignment = RightAlignment::Never;
    bool keepsTextBottom = false;
    bool keepsTextBaseline = false;
    bool dropsLeadingSpaces = false;  ///< as readers of books do, so a cell's text is placed by its first letter
    /// Rounds the edges between rows and columns rather than their sizes, so that a coarse unit (a book's point)
    /// does not add up down a table. Finer units leave that to each size, as they always have.
    bool roundsEdges = false;
    bool keepsRunWidths = false;  ///< for a reader to keep the pitch of monospaced and East Asian runs
};

constexpr GridImportRules kDocumentTableRules{
    .unitsPerInch = kTwipsPerInch, .thickBorderWidth = 1, .keepsTextBottom = true};
constexpr GridImportRules kBookTableRules{.unitsPerInch = kPointsPerInch,
                                          .thickBorderWidth = 1,
                                          .keepsTextBottom = true,
                                          .keepsTextBaseline = true,
                                          .dropsLeadingSpaces = true,
                                          .roundsEdges = true,
                                          .keepsRunWidths = true};
constexpr GridImportRules kSheetRules{
    .unitsPerInch = kTwipsPerInch, .thickBorderWidth = 2, .rightAlignment = RightAlignment::Allowed};

/// Sizes `cells` like the grid and gives every grid cell its merged range, fill, borders, alignment and text. The
/// records that this takes go into `pools`.
void importGrid(const GridContent& content, const GridImportRules& rules, CellMatrix& cells, CellPools& pools);

}  // namespace lumvex
