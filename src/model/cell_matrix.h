#pragma once

#include <cstddef>
#include <vector>

#include "model/cell_range.h"

namespace lumvex {

/// One cell. The indexes refer to the `CellPools` of its table or workbook.
struct CCellInfo {
    int styleIndex = 0;
    int stringIndex = -1;  ///< -1 for no text

    void set(int style, int string) { *this = {style, string}; }
};

struct CRowInfo {
    int height = 300;
    bool used = false;  ///< one of its cells has been set
};

struct CColInfo {
    int width = 1080;
};

/// How a cell lies in its merged range; all zero for a cell outside every range.
struct MergeInfo {
    int rows = 0;                  ///< from the cell's row to the last one of the range
    int columns = 0;               ///< from the cell's column to the last one of the range
    bool rowContinued = false;     ///< the range starts in a row above
    bool columnContinued = false;  ///< the range starts in a column to the left

    bool operator==(const MergeInfo&) const = default;
};

/// The rows, columns, cells and merged ranges of a table or a sheet. Lengths are twips, or points in a book.
///
/// Setters ignore a row or a column that does not exist, and getters return null for one.
class CellMatrix {
public:
    /// Replaces the rows, columns and cells by fresh ones. Everything else stays, the merged ranges included.
    void setSize(int rows, int columns);
    int getRowCount() const { return static_cast<int>(rows_.size()); }
    int getColumnCount() const { return static_cast<int>(columns_.size()); }

    void setRowHeight(int row, int height);
    void setColumnWidth(int column, int width);
    const CRowInfo* getRow(int row) const;
    const CColInfo* getColumn(int column) const;
    int getTotalColumnWidth() const;

    void setDefaultRowHeight(int height) { defaultRowHeight_ = height; }
    void setDefaultColumnWidth(int width) { defaultColumnWidth_ = width; }
    int getDefaultRowHeight() const { return defaultRowHeight_; }
    int getDefaultColumnWidth() const { return defaultColumnWidth_; }
    /// True once any column has been given a width other than the default one.
    bool hasCustomWidths() const { return customWidths_; }

    /// Sets the cell and marks its row as used.
    void setCell(int row, int column, int styleIndex, int stringIndex);
    const CCellInfo* getCell(int row, int column) const;

    /// Appends the range as it is. A cell that several ranges cover belongs to the first of them.
    void addMergedRange(const tagCellRange& range);
    int getMergedRangeCount() const { return static_cast<int>(mergedRanges_.size()); }
    const tagCellRange* getMergedRange(int index) const;
    /// The index of the merged range that the cell belongs to, or -1. Takes constant time.
    int findMergeRange(int row, int column) const;
    MergeInfo getMergeInfo(int row, int column) const;

private:
    struct Place {
        CCellInfo cell{};
        int mergedRange = -1;
    };

    bool hasRow(int row) const { return row >= 0 && row < getRowCount(); }
    bool hasColumn(int column) const { return column >= 0 && column < getColumnCount(); }
    bool hasCell(int row, int column) const { return hasRow(row) && hasColumn(column); }
    size_t placeOf(int row, int column) const { return row * columns_.size() + column; }
    void claimFreePlaces(int rangeIndex);

    std::vector<CRowInfo> rows_;
    std::vector<CColInfo> columns_;
    std::vector<Place> places_;
    std::vector<tagCellRange> mergedRanges_;
    int defaultRowHeight_ = 0;
    int defaultColumnWidth_ = 0;
    bool customWidths_ = false;
};

}  // namespace lumvex
