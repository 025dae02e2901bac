#pragma once

namespace lumvex {

/// A block of cells. Rows and columns count from 0, and the last ones belong to it.
struct tagCellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    void set(int top, int left, int bottom, int right) { *this = {top, left, bottom, right}; }

    int rowCount() const { return lastRow - firstRow + 1; }
    int columnCount() const { return lastColumn - firstColumn + 1; }

    bool operator==(const tagCellRange&) const = default;
};

}  // namespace lumvex
