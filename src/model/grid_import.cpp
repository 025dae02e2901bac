/*
 * Turns a grid measured in pixels into a cell matrix in the units of the target format.
 * `importGrid` sizes the rows and columns first, then goes through the grid cells, recording
 * merges and building a format for each. A format draws its fill and borders from the ruled cell,
 * and its font, alignment and text from the line, that the grid cell refers to by index. Fonts,
 * fills and strings go into the pools, and the format keeps only their indexes.
 */
#include "model/grid_import.h"

#include <cstdint>

namespace lumvex {
namespace {

/// Calls `set` with the index and the size in whole units of each of `sizes`, which `toUnits` converts. With
/// `roundsEdges` the edges between them are rounded, measured from the first, so that no rounding adds up from one row
/// or column to the next.
template <typename ToUnits, typename Set>
void importLengths(const QList<int>& sizes, ToUnits toUnits, bool roundsEdges, Set set) {
    // Summed in 64 bits, so that a long run of sizes does not overflow.
    int64_t end = 0;
    int rounded = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        if (!roundsEdges) {
            set(i, roundToPixel(toUnits(sizes[i])));
            continue;
        }
        // Three rows of 20 pixels at 100 dpi are 14.4 points each. Their edges at 14.4, 28.8 and
        // 43.2 round to 14, 29 and 43, which gives heights of 14, 15 and 14. Rounded one by one
        // they would add up to 42.
        end += sizes[i];
        const int edge = roundToPixel(toUnits(static_cast<double>(end)));
        set(i, edge - rounded);
        rounded = edge;
    }
}

void importSizes(const GridContent& content, const GridImportRules& rules, CellMatrix& cells) {
    // At 96 dpi and 1440 units an inch, 10 pixels become 150 units. The dpi must not be zero.
    const auto toUnits = [&](double pixels) { return pixels * rules.unitsPerInch / content.dpi; };
    const CellGrid& grid = content.grid;
    cells.setSize(grid.rowCount(), grid.columnCount());
    importLengths(grid.columnWidths, toUnits, rules.roundsEdges,
                  [&](int column, int width) { cells.setColumnWidth(column, width); });
    importLengths(grid.rowHeights, toUnits, rules.roundsEdges,
                  [&](int row, int height) { cells.setRowHeight(row, height); });
}

tagCellRange rangeOf(const GridCell& cell) {
    return {
        .firstRow = cell.row, .firstColumn = cell.column, .lastRow = cell.lastRow(), .lastColumn = cell.lastColumn()};
}

// A side gets a border only where the grid cell's edge lies on that edge of the ruled cell, so
// grid cells that share a ruled cell have no borders between them. The width limit comes from the
// rules: a rule of width 1 is thick in a document table and thin in a sheet.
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

// Needs a cell whose line has at least one span, which `formatOf` checks before the call.
CellAlignment alignmentOf(const GridCell& cell, const GridContent& content, const GridImportRules& rules) {
    const QSize size = sumGridSpan(rangeOf(cell), content.grid.columnWidths, content.grid.rowHeights);
    // The cell's own corner, but the size of the rows and columns it spans, since those are the
    // sizes that the matrix gets.
    const PixelBox box{cell.box.left, cell.box.top, cell.box.left + size.width(), cell.box.top + size.height()};
    const TextLine& line = content.lines[cell.lineIndex];
    PixelBox text = line.box;
    if (rules.dropsLeadingSpaces)
        text.left += fromFirstLetter(line.spans.first()).box.left - line.spans.first().box.left;
    CellAlignment alignment = computeCellAlignment(content.dpi, text, box, rules.rightAlignment);
    if (!rules.keepsTextBottom)
        alignment.textBottom = 0;
    if (rules.keepsTextBaseline) {
        const TextSpan& first = line.spans.first();
        // With the span's top at 110, an ascent of 12 and the cell's top at 100, the baseline lies
        // 22 pixels down, or 16.5 points at 96 dpi. It is in points whatever `unitsPerInch` says.
        const int baseline = first.box.top + first.ascent - box.top;
        alignment.textBaseline = static_cast<float>(baseline * double{kPointsPerInch} / content.dpi);
    }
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
    // A line without spans leaves the cell without text, because both the font and the alignment
    // are read from the first span.
    if (cell.hasLine() && !content.lines[cell.lineIndex].spans.isEmpty()) {
        const TextLine& line = content.lines[cell.lineIndex];
        format.fontIndex = pools.addFont(fontOf(line.spans.first()));
        format.alignment = alignmentOf(cell, content, rules);
        format.stringIndex = pools.addSharedString(line, content.dpi, rules.keepsRunWidths);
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
