/*
 * Pools the records that cells refer to and applies them to blocks of cells. A style holds indexes
 * into the other pools, so the font, fill and border are added before the style that names them.
 * Formatting a block adds borders and styles while walking its cells; the font, fill and text
 * arrive as indexes already taken from the same pools.
 */
#include "model/cell_pools.h"

#include <optional>
#include <utility>

namespace lumvex {
namespace {

/// Those of a block's borders that run along the given cell.
Sides<BorderSide> bordersAt(int row, int column, const tagCellRange& range, const Sides<BorderSide>& borders) {
    // In a one-row block over columns 2 to 4, column 3 gets only the top and bottom borders; a
    // block of one cell gets all four.
    return {.left = column == range.firstColumn ? borders.left : BorderSide{},
            .top = row == range.firstRow ? borders.top : BorderSide{},
            .right = column == range.lastColumn ? borders.right : BorderSide{},
            .bottom = row == range.lastRow ? borders.bottom : BorderSide{}};
}

}  // namespace

CellPools::CellPools() {
    const int font = addFont({.name = QStringLiteral("Calibri"), .size = 10});
    // This fill has to land at index 0, because `CCellStyle::set` applies only fills with an index
    // above 0.
    const int fill = addFill(0, FillPattern::None);
    addFill(0, FillPattern::Gray125);
    addCellStyle(font, fill, addBorder({}), {.horizontal = HorizontalAlignment::General});
}

int CellPools::addCellStyle(int fontIndex, int fillIndex, int borderIndex, const CellAlignment& alignment) {
    CCellStyle style;
    style.set(fontIndex, fillIndex, borderIndex, alignment);
    return cellStyles_.findOrAdd(style);
}

int CellPools::addSharedString(const TextLine& line, float dpi, bool keepsWidths) {
    CSharedString string;
    string.set(line, dpi, keepsWidths);
    return addRichText(std::move(string));
}

int CellPools::addRichText(CSharedString string) {
    return string.runs.empty() ? -1 : sharedStrings_.findOrAdd(std::move(string));
}

void CellPools::setCellRange(CellMatrix& cells, const tagCellRange& range, const RangeFormat& format) {
    // Most cells of a large block look like the one before them, which saves both look-ups.
    std::optional<Sides<BorderSide>> styledBorders;
    int style = 0;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            const Sides<BorderSide> borders = bordersAt(row, column, range, format.borders);
            // An empty optional equals no value, so the first cell is always looked up and the
            // initial 0 is never written.
            if (borders != styledBorders) {
                style = addCellStyle(format.fontIndex, format.fillIndex, addBorder(borders), format.alignment);
                styledBorders = borders;
            }
            const bool isTopLeft = row == range.firstRow && column == range.firstColumn;
            cells.setCell(row, column, style, isTopLeft ? format.stringIndex : -1);
        }
    }
}

}  // namespace lumvex
