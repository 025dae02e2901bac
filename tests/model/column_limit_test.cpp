/*
 * Checks that limitColumns brings a table of five columns down to three without losing text or
 * total width. The table mixes merged cells, side borders and fills; drawRows turns the result
 * into one string per row, so that merges, texts and borders are compared together.
 */
#include <gmock/gmock.h>

#include "model/column_limit.h"
#include "support/files.h"
#include "support/page_records.h"

namespace lumvex::test {
namespace {

constexpr BorderSide kRule{0xFF000000, BorderStyle::Thin};

/// Each row as the texts of its places, with a bar for a border, and "<" or "^" where a merged cell goes on.
Strings drawRows(const CTableModel& table) {
    Strings rows(table.getRowCount());
    for (int row = 0; row < table.getRowCount(); ++row) {
        for (int column = 0; column < table.getColumnCount(); ++column) {
            const MergeInfo merge = table.getMergeInfo(row, column);
            const Sides<BorderSide> borders = table.bordersAt(row, column);
            rows[row] += borders.left.isDrawn() ? "|" : "(";
            // A place continued in both directions shows only "<", as the column is tested first.
            rows[row] += merge.columnContinued ? "<" : merge.rowContinued ? "^" : "";
            if (const CSharedString* text = table.textAt(row, column)) {
                for (const RichRun& run : text->runs)
                    rows[row] += run.text.toStdString();
            }
            rows[row] += borders.right.isDrawn() ? "|" : ")";
        }
    }
    return rows;
}

TEST(ColumnLimit, DropsTheNarrowestColumnsButNoTextAndNoWidth) {
    CTableModel table;
    table.setLeft(70);
    table.setSize(3, 5);
    table.setRowHeight(2, 500);
    // The widths add up to 760, the total expected again after narrowing.
    for (int column = 0; const int width : {10, 20, 400, 30, 300})
        table.setColumnWidth(column++, width);
    const int red = table.addFill(0xFFFF0000, FillPattern::Solid);
    const std::pair<tagCellRange, const char*> cells[] = {
        {{0, 0, 1, 0}, "a"}, {{0, 1, 0, 4}, "b"}, {{1, 1, 1, 1}, "c"}, {{1, 3, 2, 4}, "d"}, {{2, 1, 2, 1}, "e"}};
    for (const auto& [range, text] : cells) {
        table.addMergedRange(range);
        table.setCellRange(range, {.fillIndex = red,
                                   .borders = {.left = kRule, .right = kRule},
                                   .stringIndex = table.addSharedString(lineOf(text, {0, 0, 10, 10}))});
    }

    const CTableModel narrowed = limitColumns(table, 3);

    // The first two columns become one, so "a" and "c" share a cell over two rows. "b" now starts
    // at the second column, and "d" keeps only the last one, still two rows high. The open side
    // before "e" comes from the empty place to its left.
    EXPECT_EQ(drawRows(narrowed), (Strings{"|a c||b)(<|", "|^|()|d|", "(e|()|^|"}));
    EXPECT_EQ(narrowed.getColumn(0)->width, 30);
    // 400 + 30, as the first width is 10 + 20.
    EXPECT_EQ(narrowed.getColumn(1)->width, 430);
    EXPECT_EQ(narrowed.getTotalColumnWidth(), 760);
    EXPECT_EQ(narrowed.getRow(2)->height, 500);
    EXPECT_EQ(narrowed.getIndent(), 70);
    // This place lies in the lower part of "d"; its fill index must be valid in the new table's
    // own pool.
    EXPECT_EQ(narrowed.getFill(narrowed.styleAt(2, 2).fillIndex)->color, 0xFFFF0000);
}

}  // namespace
}  // namespace lumvex::test
