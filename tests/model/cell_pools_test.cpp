/*
 * Checks how cell attributes and strings are pooled and how cells refer to them by index. Equal
 * records share an index, a shared string turns its spans into runs, and a cell leads through its
 * style to its border. The last tests cover the grid itself: places outside it, column widths and
 * merged ranges.
 */
#include <gmock/gmock.h>

#include "model/table_model.h"
#include "support/files.h"

namespace lumvex {
namespace {

TEST(CellPools, StartWithTheRecordsThatSpreadsheetsExpect) {
    CellPools pools;
    EXPECT_EQ(pools.addFont({.name = "Calibri", .size = 10}), 0);
    EXPECT_EQ(pools.addFill(0, FillPattern::None), 0);
    // The two pattern fills hold indices 0 and 1, so the first solid fill below gets 2.
    EXPECT_EQ(pools.addFill(0, FillPattern::Gray125), 1);
    EXPECT_EQ(pools.addBorder({}), 0);
    EXPECT_EQ(pools.addCellStyle(0, 0, 0, {HorizontalAlignment::General, VerticalAlignment::Center}), 0);

    EXPECT_EQ(pools.addFont({.name = "Calibri", .size = 10.5}), 1);
    EXPECT_EQ(pools.addFill(0xFF00FF00, FillPattern::Solid), 2);
    // A string without spans is not stored: the caller gets -1 and the count stays 0.
    EXPECT_EQ(pools.addSharedString({}), -1);
    EXPECT_EQ(pools.getSharedStringCount(), 0);
}

TEST(CellPools, KeepStylesApartBeyondSixteenBitsOfFontIndex) {
    CellPools pools;
    // 65537 is 0x10001, whose low 16 bits are 1. A key cut to 16 bits would take both styles for
    // one and return font 1 for the second.
    const int first = pools.addCellStyle(1, 0, 0, {});
    EXPECT_EQ(pools.getCellStyle(pools.addCellStyle(65537, 0, 0, {}))->fontIndex, 65537);
    EXPECT_EQ(pools.getCellStyle(first)->fontIndex, 1);
}

TEST(CellPools, ShareAStringOnlyWhenItReadsAndLooksTheSame) {
    const TextSpan plain{.box = {0, 0, 50, 40}, .text = "Total", .fontName = "Arial", .fontSize = 10};
    CellPools pools;
    int expected = pools.addSharedString({.spans = {plain}});

    TextSpan elsewhere = plain;
    // Position is no part of a string's identity, so the same text in another place gets the index
    // already given.
    elsewhere.box = {300, 900, 350, 940};
    EXPECT_EQ(pools.addSharedString({.box = elsewhere.box, .spans = {elsewhere}}), expected);

    for (const auto change : std::initializer_list<void (*)(TextSpan&)>{
             [](TextSpan& s) { s.bold = true; }, [](TextSpan& s) { s.italic = true; },
             [](TextSpan& s) { s.underline = true; }, [](TextSpan& s) { s.blue = 1; },
             [](TextSpan& s) { s.fontSize = 11; }, [](TextSpan& s) { s.fontName = "Courier"; },
             [](TextSpan& s) { s.text = "total"; }}) {
        // Starting from the plain span each time keeps every case to a single difference, even one
        // of letter case only.
        TextSpan changed = plain;
        change(changed);
        // A new string takes the next index, so a change that the comparison overlooked would
        // return an older one and fail here.
        EXPECT_EQ(pools.addSharedString({.spans = {changed}}), ++expected);
    }
}

TEST(SharedString, TurnsAGapOnOneLevelIntoBlanks) {
    const struct {
        PixelBox second;
        // From 10 to 30 the gap is 20 pixels, which gives 5 blanks. A top edge 2 pixels lower, a
        // touching box or an overlapping one gives none.
        int blanks;
    } cases[] = {{{30, 0, 40, 20}, 5},
                 {{30, 2, 40, 20}, 0},
                 {{10, 0, 40, 20}, 0},
                 {{5, 0, 40, 20}, 0},
                 {{kMaxPixel, 0, kMaxPixel, 20}, 14'400}};
    for (const auto& c : cases) {
        CSharedString string;
        string.set({.spans = {{.box = {0, 0, 10, 20}, .text = "a"}, {.box = c.second, .text = "b"}}});
        // The blanks go in front of the second run's text. Using at() also requires that the two
        // spans stay separate runs, since it throws if there is just one.
        EXPECT_EQ(string.runs.at(1).text, QString(c.blanks, u' ') + "b");
    }
}

TEST(SharedString, EndsAWordWhereAnIndexOrASymbolLetterTouchesTheTextOfTheCell) {
    // The baseline lies at top plus ascent, here 0 + 32 = 32. The index below has 20 + 22 = 42,
    // hence its 10 pixels.
    const TextSpan base{.box = {0, 0, 100, 40}, .text = "\u03B5", .fontName = "Symbol", .fontSize = 10, .ascent = 32};
    const struct {
        const char* what;
        TextSpan next;
        float dpi;
        bool wordEnds;
    } cases[] = {
        {"an index, 10 pixels lower",
         {.box = {100, 20, 130, 48}, .text = "1", .fontName = "Symbol", .fontSize = 7, .ascent = 22},
         300,
         true},
        {"text of another face",
         {.box = {100, 0, 200, 40}, .text = "x", .fontName = "Arial", .fontSize = 10, .ascent = 32},
         300,
         true},
        {"the same face",
         {.box = {100, 0, 200, 40}, .text = "x", .fontName = "Symbol", .fontSize = 10, .ascent = 32},
         300,
         false},
        {"no resolution to measure by",
         {.box = {100, 0, 200, 40}, .text = "x", .fontName = "Arial", .fontSize = 10, .ascent = 32},
         0,
         false},
    };
    for (const auto& c : cases) {
        CSharedString string;
        string.set({.spans = {base, c.next}}, c.dpi);
        EXPECT_EQ(string.runs.at(1).wordEnds, c.wordEnds) << c.what;
        // The mark belongs to the run that follows the boundary, so the first run never carries
        // it.
        EXPECT_FALSE(string.runs.at(0).wordEnds) << c.what;
    }
}

TEST(TableModel, GivesABlockBordersAroundItAndTextInItsCorner) {
    CTableModel table;
    table.setSize(3, 4);
    const BorderSide line{0xFF000000, BorderStyle::Thin};
    // Both ends of a range are inclusive: rows 0 to 2 and columns 0 to 3 fill the whole table.
    table.setCellRange({0, 0, 2, 3}, {.borders = {line, line, line, line}, .stringIndex = 7});

    std::vector<std::string> cells;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const CCellInfo& cell = *table.getCell(row, column);
            const CBorderInfo& border = *table.getBorder(table.getCellStyle(cell.styleIndex)->borderIndex);
            // A bool as the repeat count gives one letter or none, so a cell reads as its drawn
            // sides and an inner cell as an empty string.
            cells.push_back(std::string(border.left.isDrawn(), 'l') + std::string(border.top.isDrawn(), 't') +
                            std::string(border.right.isDrawn(), 'r') + std::string(border.bottom.isDrawn(), 'b'));
            EXPECT_EQ(cell.stringIndex, row + column == 0 ? 7 : -1);
        }
    }
    EXPECT_THAT(cells, testing::ElementsAre("lt", "t", "t", "tr", "l", "", "", "r", "lb", "b", "b", "rb"));
}

TEST(CellMatrix, IgnoresPlacesOutsideIt) {
    CellMatrix cells;
    EXPECT_EQ(cells.getCell(0, 0), nullptr);
    cells.setSize(2, 3);
    cells.setDefaultColumnWidth(1080);
    // The first pair lies just past the last row and column, the second just before the first.
    for (const auto& [row, column] : {std::pair{2, 3}, std::pair{-1, -1}}) {
        cells.setRowHeight(row, 1);
        cells.setColumnWidth(column, 1);
        cells.setCell(0, column, 1, 1);
        EXPECT_EQ(cells.getCell(row, 0), nullptr);
        EXPECT_EQ(cells.getCell(0, column), nullptr);
    }
    // Writing to row 0 at a column outside the grid must not mark that row as used.
    EXPECT_FALSE(cells.getRow(0)->used);
    EXPECT_EQ(cells.getTotalColumnWidth(), 3 * 1080);

    // Setting a column to the default width does not make it custom; only a different width does.
    cells.setColumnWidth(2, 1080);
    EXPECT_FALSE(cells.hasCustomWidths());
    cells.setColumnWidth(2, 500);
    EXPECT_TRUE(cells.hasCustomWidths());
}

TEST(CellMatrix, GivesACellToTheFirstRangeThatCoversIt) {
    CellMatrix cells;
    cells.setSize(4, 3);
    cells.addMergedRange({1, 1, 3, 2});
    cells.addMergedRange({3, 0, 9, 9});
    EXPECT_EQ(cells.getMergeInfo(0, 1), MergeInfo{});
    EXPECT_EQ(cells.getMergeInfo(1, 1), (MergeInfo{3, 2, false, false}));
    // Counts run from the asked cell to the end of the range: from row 2 and column 2, rows 2 to 3
    // and one column remain.
    EXPECT_EQ(cells.getMergeInfo(2, 2), (MergeInfo{2, 1, true, true}));
    EXPECT_EQ(cells.findMergeRange(3, 0), 1);
    // Both ranges cover this cell, and the one added first wins.
    EXPECT_EQ(cells.findMergeRange(3, 1), 0);

    // The second range reached beyond the old grid but was kept whole, so after growth it covers
    // the cell at 5, 5.
    cells.setSize(6, 6);
    EXPECT_EQ(cells.findMergeRange(3, 1), 0);
    EXPECT_EQ(cells.findMergeRange(5, 5), 1);
}

}  // namespace
}  // namespace lumvex
