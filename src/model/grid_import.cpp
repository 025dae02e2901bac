#include "model/grid_import.h"

namespace lumvex {
namespace {

void importSizes(const GridContent& content, const GridImportRules& rules, CellMatrix& cells) {
    const auto length = [&](double pixels) { return roundToPixel(pixels * rules.unitsPerInch / content.dpi); };
    const CellGrid& grid = content.grid;
    cells.setSize(grid.rowCount(), grid.columnCount());
    for (int column = 0; column < grid.columnCount(); ++column)
        cells.setColumnWidth(column, length(grid.columnWidths[column]));
    for (int row = 0; row < grid.rowCount(); ++row)
        cells.setRowHeight(row, length(grid.rowHeights[row]));
}

tagCellRange rangeOf(const GridCell& cell) {
    return {
        .firstRow = cell.row, .firstColumn = cell.column, .lastRow = cell.lastRow(), .lastColumn = cell.lastColumn()};
}

Sides<BorderSide> bordersOf(const GridCell& cell, const TableCell& ruled, const GridImportRules& rules) {
    const auto side = [&](bool liesOnRule, const CellBorder& rule) -> BorderSide {
        if (!liesOnRule)
            return {};
        return {rule.color, rule.width >= rules.thickBorderWidth ? BorderStyle::Thick : BorderStyle::Thin};
    };
    return {.left = side(cell.edgeMatch.left, ruled.borders.left),
            .top = side(cell.edgeMatch.top, ruled.borders.top),
            .right = side(cell.edgeMatch.right, ruled.borders.right),
            .bottom = side(cell.edgeMatch.bottom, ruled.borders.bottom)};
}

CellAlignment alignmentOf(const GridCell& cell, const GridContent& content, const GridImportRules& rules) {
    const QSize size = sumGridSpan(rangeOf(cell), content.grid.columnWidths, content.grid.rowHeights);
    const PixelBox box{cell.box.left, cell.box.top, cell.box.left + size.width(), cell.box.top + size.height()};
    CellAlignment alignment =
        computeCellAlignment(content.dpi, content.lines[cell.lineIndex].box, box, rules.rightAlignment);
    if (!rules.keepsTextBottom)
        alignment.textBottom = 0;
    return alignment;
}

RangeFormat formatOf(const GridCell& cell, const GridContent& content, const GridImportRules& rules, CellPools& pools) {
    RangeFormat format;
    if (cell.isRuled() && cell.tableCellIndex < content.ruledCells.size()) {
        const TableCell& ruled = content.ruledCells[cell.tableCellIndex];
        if (ruled.fillColor != 0)
            format.fillIndex = pools.addFill(ruled.fillColor, FillPattern::Solid);
        format.borders = bordersOf(cell, ruled, rules);
    }
    if (cell.hasLine() && !content.lines[cell.lineIndex].spans.isEmpty()) {
        const TextLine& line = content.lines[cell.lineIndex];
        format.fontIndex = pools.addFont(fontOf(line.spans.first()));
        format.alignment = alignmentOf(cell, content, rules);
        format.stringIndex = pools.addSharedString(line);
    }
    return format;
}

}  // namespace

void importGrid(const GridContent& content, const GridImportRules& rules, CellMatrix& cells, CellPools& pools) {
    importSizes(content, rules, cells);
    for (const GridCell& cell : content.grid.cells) {
        const tagCellRange range = rangeOf(cell);
        if (range.rowCount() > 1 || range.columnCount() > 1)
            cells.addMergedRange(range);
        pools.setCellRange(cells, range, formatOf(cell, content, rules, pools));
    }
}

}  // namespace lumvex
