#pragma once

#include <QList>

#include "page/pixel_box.h"
#include "page/table_cell.h"

namespace lumvex {

/// A rectangle of whole columns and rows of a grid. It holds at most one text line.
struct GridCell {
    int column = 0;
    int row = 0;
    int extraColumns = 0;  ///< further columns that it spans
    int extraRows = 0;
    PixelBox box{};
    int lineIndex = -1;       ///< its line among those the grid was built from, or -1
    int tableCellIndex = -1;  ///< the ruled cell that it is a part of, or -1
    /// The sides that lie on that ruled cell's border, so that a cell cut into several shows one frame around them all.
    Sides<bool> edgeMatch{};

    int lastColumn() const { return column + extraColumns; }
    int lastRow() const { return row + extraRows; }
    bool hasLine() const { return lineIndex >= 0; }
    bool isRuled() const { return tableCellIndex >= 0; }
};

/// The columns and rows into which a block of a page is cut, in pixels.
struct CellGrid {
    QList<int> columnWidths{};
    QList<int> rowHeights{};
    QList<GridCell> cells{};  ///< by row, then by column; a lone empty place may have none

    int columnCount() const { return columnWidths.size(); }
    int rowCount() const { return rowHeights.size(); }
};

}  // namespace lumvex
