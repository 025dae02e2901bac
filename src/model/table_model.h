#pragma once

#include "model/cell_matrix.h"
#include "model/cell_pools.h"

namespace lumvex {

/// A table of a document: cells together with pools of their own. Lengths are twips.
class CTableModel : public CellMatrix, public CellPools {
public:
    void setLeft(int left) { left_ = left; }
    /// The distance of the table from the page's left edge.
    int getIndent() const { return left_; }

    void setCellRange(const tagCellRange& range, const RangeFormat& format) {
        CellPools::setCellRange(*this, range, format);
    }

    /// What a cell shows. One that does not exist, or names no record, has the first style, no borders and no text.
    const CCellStyle& styleAt(int row, int column) const;
    Sides<BorderSide> bordersAt(int row, int column) const;
    const CSharedString* textAt(int row, int column) const;

private:
    int left_ = 0;
};

}  // namespace lumvex
