/*
 * Resolves a cell position to the style, borders and text it shows, following the cell's indices
 * into the pools.
 */
#include "model/table_model.h"

namespace lumvex {

const CCellStyle& CTableModel::styleAt(int row, int column) const {
    const CCellInfo* cell = getCell(row, column);
    const CCellStyle* style = cell ? getCellStyle(cell->styleIndex) : nullptr;
    // Covers both a missing cell and an unknown index; style 0 has to exist before any lookup.
    return style ? *style : *getCellStyle(0);
}

Sides<BorderSide> CTableModel::bordersAt(int row, int column) const {
    const CBorderInfo* borders = getBorder(styleAt(row, column).borderIndex);
    return borders ? *borders : CBorderInfo{};
}

const CSharedString* CTableModel::textAt(int row, int column) const {
    const CCellInfo* cell = getCell(row, column);
    return cell ? getSharedString(cell->stringIndex) : nullptr;
}

}  // namespace lumvex
