/*
 * Checks how importGrid turns a measured cell grid, its text lines and its ruled cells into
 * merges, sizes and styles of a table model. Two tests share one sample import and reach a cell's
 * look through its style index and then the fill, font or border index in that style. The third
 * builds a bare grid to test rounding. Pixels count at 300 dpi, so 300 of them make 72 points.
 */
#include <gtest/gtest.h>

#include "model/grid_import.h"
#include "model/table_model.h"
#include "support/files.h"

namespace lumvex {
namespace {

constexpr Argb kRed = 0xFFFF0000;
constexpr Argb kYellow = 0xFFFFFF00;

/// A ruled cell that covers the right two of three columns, cut into a row with text near its right side and an empty
/// row. Its rules are 0, 1, 2 and 2 wide.
CTableModel importSample(const GridImportRules& rules) {
    const PixelBox text{450, 20, 550, 60};
    const QList<TextLine> lines{{.box = text,
                                 .spans = {{.box = text,
                                            .text = "42",
                                            .fontName = "Arial",
                                            .fontSize = 9,
                                            .red = 0x12,
                                            .blue = 0x56,
                                            .ascent = 30}}}};
    const QList<TableCell> ruled{{.borders = {{0, kRed}, {1, kRed}, {2, kRed}, {2, kRed}}, .fillColor = kYellow}};
    // The three columns add up to 600, the right side of the merged cell. The last cell has no
    // line and names ruled cell 5 in a list of one, so nothing stands behind its index.
    const CellGrid grid{
        .columnWidths = {101, 200, 299},
        .rowHeights = {100, 50},
        .cells = {{.extraRows = 1},
                  {.column = 1,
                   .extraColumns = 1,
                   .box = {101, 0, 600, 100},
                   .lineIndex = 0,
                   .tableCellIndex = 0,
                   .edgeMatch = {.left = true, .top = true, .right = true}},
                  {.column = 1, .row = 1, .tableCellIndex = 5, .edgeMatch = {.left = true}}},
    };
    CTableModel table;
    importGrid({grid, lines, ruled, 300}, rules, table, table);
    return table;
}

const CCellStyle& styleAt(const CTableModel& table, int row, int column) {
    return *table.getCellStyle(table.getCell(row, column)->styleIndex);
}

TEST(GridImport, CarriesOverMergesFillsFontsAndText) {
    const CTableModel table = importSample(kDocumentTableRules);
    // A range reads first row, first column, last row, last column. The count is asserted first
    // because the ranges are dereferenced below.
    ASSERT_EQ(table.getMergedRangeCount(), 2);
    EXPECT_EQ(*table.getMergedRange(0), (tagCellRange{0, 0, 1, 0}));
    EXPECT_EQ(*table.getMergedRange(1), (tagCellRange{0, 1, 0, 2}));

    const CCellStyle& style = styleAt(table, 0, 1);
    EXPECT_EQ(*table.getFill(style.fillIndex), (CFillInfo{kYellow, FillPattern::Solid}));
    // Red lies in the low byte here, so red 0x12 and blue 0x56 give 0x560012.
    EXPECT_EQ(*table.getFont(style.fontIndex), (CFontInfo{"Arial", 9, 0x560012}));
    EXPECT_EQ(table.getSharedString(table.getCell(0, 1)->stringIndex)->runs.at(0).text, "42");

    const CCellStyle& unruled = styleAt(table, 1, 1);
    EXPECT_FALSE(unruled.applyFill || unruled.applyBorder);
    EXPECT_EQ(unruled.alignment, (CellAlignment{HorizontalAlignment::Left, VerticalAlignment::Center}));
}

TEST(GridImport, FollowsTheRulesOfEachFormat) {
    using enum BorderStyle;
    constexpr CellAlignment kIndented{HorizontalAlignment::Left, VerticalAlignment::Top, 84, 14};
    // Column 0 is 101 pixels wide: 484.8 twentieths of a point, rounded to 485, or 24.24 points,
    // rounded to 24. The 84 is the gap from the cell's left edge at 101 to the text at 450, 83.76
    // points; the 12 is the 50 pixels to the right of the text.
    const struct {
        GridImportRules rules;
        int width, height;
        BorderStyle top;
        CellAlignment alignment;
    } cases[] = {
        {kDocumentTableRules, 485, 480, Thick, kIndented},
        {kBookTableRules, 24, 24, Thick, {HorizontalAlignment::Left, VerticalAlignment::Top, 84, 14, 12}},
        {kSheetRules, 485, 480, Thin, {HorizontalAlignment::Right, VerticalAlignment::Top, 12, 0}},
    };
    for (const auto& c : cases) {
        const CTableModel table = importSample(c.rules);
        EXPECT_EQ(table.getColumn(0)->width, c.width);
        EXPECT_EQ(table.getRow(0)->height, c.height);
        EXPECT_EQ(styleAt(table, 0, 1).alignment, c.alignment);
        // The left rule goes to the first covered column, the right one to the last and the top
        // one to both. Width 0 comes out Thin and 2 Thick, while the format decides about 1. The
        // bottom rule is missing because edgeMatch doesn't set it.
        EXPECT_EQ(*table.getBorder(styleAt(table, 0, 1).borderIndex),
                  (CBorderInfo{{.left = {kRed, Thin}, .top = {kRed, c.top}}}));
        EXPECT_EQ(*table.getBorder(styleAt(table, 0, 2).borderIndex),
                  (CBorderInfo{{.top = {kRed, c.top}, .right = {kRed, Thick}}}));
    }
}

TEST(GridImport, RoundsTheEdgesBetweenRowsAndColumnsRatherThanTheirSizes) {
    // Ten rows and columns of 6 px, 1.44 pt each at 300 dpi: one point each would lose 4.4 points over the table.
    const QList<int> sizes{6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    const CellGrid grid{.columnWidths = sizes, .rowHeights = sizes};
    CTableModel table;
    importGrid({grid, {}, {}, 300}, kBookTableRules, table, table);
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < 10; ++i) {
        right += table.getColumn(i)->width;
        bottom += table.getRow(i)->height;
        // The running sum is an edge's position. Edges at 1.44, 2.88, 4.32 and 5.76 round to 1, 3,
        // 4 and 6, which makes sizes of 1, 2, 1 and 2.
        EXPECT_NEAR(right, 1.44 * (i + 1), 0.5) << i;
        EXPECT_NEAR(bottom, 1.44 * (i + 1), 0.5) << i;
    }
}

}  // namespace
}  // namespace lumvex
