#include "model/cell_matrix.h"

#include <algorithm>
#include <cstdint>

#include "base/units.h"

namespace lumvex {

void CellMatrix::setSize(int rows, int columns) {
    rows_.assign(std::max(rows, 0), {});
    columns_.assign(std::max(columns, 0), {});
    places_.assign(rows_.size() * columns_.size(), {});
    for (int index = 0; index < getMergedRangeCount(); ++index)
        claimFreePlaces(index);
}

void CellMatrix::setRowHeight(int row, int height) {
    if (hasRow(row))
        rows_[row].height = height;
}

void CellMatrix::setColumnWidth(int column, int width) {
    if (!hasColumn(column))
        return;
    columns_[column].width = width;
    if (width != defaultColumnWidth_)
        customWidths_ = true;
}

const CRowInfo* CellMatrix::getRow(int row) const {
    return hasRow(row) ? &rows_[row] : nullptr;
}

const CColInfo* CellMatrix::getColumn(int column) const {
    return hasColumn(column) ? &columns_[column] : nullptr;
}

int CellMatrix::getTotalColumnWidth() const {
    std::int64_t total = 0;
    for (const CColInfo& column : columns_)
        total += column.width;
    return saturateToInt(total);
}

void CellMatrix::setCell(int row, int column, int styleIndex, int stringIndex) {
    if (!hasCell(row, column))
        return;
    places_[placeOf(row, column)].cell.set(styleIndex, stringIndex);
    rows_[row].used = true;
}

const CCellInfo* CellMatrix::getCell(int row, int column) const {
    return hasCell(row, column) ? &places_[placeOf(row, column)].cell : nullptr;
}

void CellMatrix::addMergedRange(const tagCellRange& range) {
    mergedRanges_.push_back(range);
    claimFreePlaces(getMergedRangeCount() - 1);
}

const tagCellRange* CellMatrix::getMergedRange(int index) const {
    return index >= 0 && index < getMergedRangeCount() ? &mergedRanges_[index] : nullptr;
}

int CellMatrix::findMergeRange(int row, int column) const {
    return hasCell(row, column) ? places_[placeOf(row, column)].mergedRange : -1;
}

MergeInfo CellMatrix::getMergeInfo(int row, int column) const {
    const tagCellRange* range = getMergedRange(findMergeRange(row, column));
    if (!range)
        return {};
    return {.rows = range->lastRow - row + 1,
            .columns = range->lastColumn - column + 1,
            .rowContinued = row > range->firstRow,
            .columnContinued = column > range->firstColumn};
}

void CellMatrix::claimFreePlaces(int rangeIndex) {
    const tagCellRange& range = mergedRanges_[rangeIndex];
    for (int row = std::max(range.firstRow, 0); row <= range.lastRow && hasRow(row); ++row) {
        for (int column = std::max(range.firstColumn, 0); column <= range.lastColumn && hasColumn(column); ++column) {
            int& owner = places_[placeOf(row, column)].mergedRange;
            if (owner < 0)
                owner = rangeIndex;
        }
    }
}

}  // namespace lumvex
