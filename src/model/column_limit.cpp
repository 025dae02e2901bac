/*
 * Narrows a table to a given number of columns by folding the dropped columns into the kept ones
 * to their left. The kept columns are chosen first, then sizes are copied, then the cells are
 * gathered as blocks in the new column numbering, and only then are they written. Blocks hold
 * their text by value until that last step, because cells from dropped columns may still add to
 * it, while fonts and fills go into the new table's pools as each cell is read.
 */
#include "model/column_limit.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

#include "base/units.h"

namespace lumvex {
namespace {

/// A cell of the narrowed table, over one place or several.
struct Block {
    tagCellRange range{};
    RangeFormat format{};
    CSharedString text{};
};

// Column 0 stays out of the sort and is thus always kept, which gives every dropped column a kept
// one to its left. Ties go to the column further left: widths 10, 50, 20, 50 with a limit of 2
// keep columns 0 and 1. Needs a table with a column and a limit of at least 1.
std::vector<int> chooseColumns(const CTableModel& table, int maxColumns) {
    std::vector<int> columns(table.getColumnCount());
    std::iota(columns.begin(), columns.end(), 0);
    std::ranges::stable_sort(columns.begin() + 1, columns.end(), std::greater(),
                             [&](int column) { return table.getColumn(column)->width; });
    columns.resize(std::min(maxColumns, table.getColumnCount()));
    std::ranges::sort(columns);
    return columns;
}

/// The index among `kept` of the column that takes in `column`.
int hostOf(int column, const std::vector<int>& kept) {
    // With columns 0 and 3 kept, column 2 gives 0 and column 3 gives 1; column -1 gives -1, which
    // `collectBlocks` relies on.
    return static_cast<int>(std::ranges::upper_bound(kept, column) - kept.begin()) - 1;
}

void copySizes(const CTableModel& table, const std::vector<int>& kept, CTableModel& narrowed) {
    narrowed.setLeft(table.getIndent());
    narrowed.setSize(table.getRowCount(), static_cast<int>(kept.size()));
    for (int row = 0; row < table.getRowCount(); ++row)
        narrowed.setRowHeight(row, table.getRow(row)->height);

    // Summed in 64 bits, so that many wide columns cannot overflow before the total is clamped to
    // an int.
    std::vector<std::int64_t> widths(kept.size());
    for (int column = 0; column < table.getColumnCount(); ++column)
        widths[hostOf(column, kept)] += table.getColumn(column)->width;
    for (int column = 0; column < narrowed.getColumnCount(); ++column)
        narrowed.setColumnWidth(column, saturateToInt(widths[column]));
}

/// The cell of `table` over `range`, with indexes into `pools`.
Block readBlock(const CTableModel& table, const tagCellRange& range, CellPools& pools) {
    const CCellStyle& style = table.styleAt(range.firstRow, range.firstColumn);
    const CFillInfo& fill = *table.getFill(style.fillIndex);
    // A merged cell's right and bottom borders are read from its last cell, since the first one
    // need not carry them.
    const Sides<BorderSide> first = table.bordersAt(range.firstRow, range.firstColumn);
    const Sides<BorderSide> last = table.bordersAt(range.lastRow, range.lastColumn);
    const CSharedString* text = table.textAt(range.firstRow, range.firstColumn);
    return {.range = range,
            .format = {.fontIndex = pools.addFont(*table.getFont(style.fontIndex)),
                       .fillIndex = pools.addFill(fill.color, fill.pattern),
                       .borders = {first.left, first.top, last.right, last.bottom},
                       .alignment = style.alignment},
            .text = text ? *text : CSharedString{}};
}

void takeIn(Block& host, const Block& guest) {
    // A guest shorter than its host would draw its border along rows that it does not cover.
    if (guest.format.borders.right.isDrawn() && guest.range.rowCount() >= host.range.rowCount())
        host.format.borders.right = guest.format.borders.right;
    if (guest.text.runs.empty())
        return;
    // A host without text takes the guest's font along with its text; otherwise a space keeps the
    // two texts apart.
    if (host.text.runs.empty())
        host.format.fontIndex = guest.format.fontIndex;
    else
        host.text.runs.back().text += u' ';
    host.text.runs.insert(host.text.runs.end(), guest.text.runs.begin(), guest.text.runs.end());
}

std::vector<Block> collectBlocks(const CTableModel& table, const std::vector<int>& kept, CellPools& pools) {
    std::vector<Block> blocks;
    std::vector<size_t> owners(kept.size());  // of the kept columns in the current row
    for (int row = 0; row < table.getRowCount(); ++row) {
        for (int column = 0; column < table.getColumnCount(); ++column) {
            const MergeInfo merge = table.getMergeInfo(row, column);
            if (merge.rowContinued || merge.columnContinued)
                continue;
            // The `max` turns a count of 0 into a range of one cell.
            const tagCellRange range{row, column, row + std::max(merge.rows - 1, 0),
                                     column + std::max(merge.columns - 1, 0)};
            Block block = readBlock(table, range, pools);
            // The first kept column at or right of the cell's own. With columns 0 and 3 kept, a
            // cell over 1 to 2 gets first 1 and last 0, so it covers no kept column; one over 1 to
            // 3 gets 1 and 1.
            const int first = block.range.firstColumn = hostOf(column - 1, kept) + 1;
            const int last = block.range.lastColumn = hostOf(range.lastColumn, kept);
            if (first > last) {
                // The owner may be a block from an earlier row that still spans this one, as
                // owners are not reset between rows.
                takeIn(blocks[owners[last]], block);
            } else {
                // Owners are indexes, not pointers, because `blocks` may move its elements as it
                // grows; its size is the index of the block pushed next.
                std::fill(owners.begin() + first, owners.begin() + last + 1, blocks.size());
                blocks.push_back(std::move(block));
            }
        }
    }
    return blocks;
}

}  // namespace

CTableModel limitColumns(const CTableModel& table, int maxColumns) {
    const std::vector<int> kept = chooseColumns(table, maxColumns);
    CTableModel narrowed;
    copySizes(table, kept, narrowed);
    for (Block& block : collectBlocks(table, kept, narrowed)) {
        // A merged cell may have shrunk to a single place, which needs no merge.
        if (block.range.rowCount() > 1 || block.range.columnCount() > 1)
            narrowed.addMergedRange(block.range);
        block.format.stringIndex = narrowed.addRichText(std::move(block.text));
        narrowed.setCellRange(block.range, block.format);
    }
    return narrowed;
}

}  // namespace lumvex
