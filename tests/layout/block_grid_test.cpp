/*
 * Checks how a block of a page is cut into a grid from its text lines and ruled table cells, and
 * how boxes are trimmed round one another. Grid cells refer to lines and ruled cells by their
 * index in the input lists, which lets the tests compare short descriptions instead of whole
 * grids. The tests of effort read a running step counter before and after the call and limit the
 * difference, so they do not depend on the speed of the machine. The last test tries random
 * layouts and checks rules that hold for any grid.
 */
#include <random>

#include <gmock/gmock.h>

#include "layout/block_grid.h"
#include "layout/box_trimming.h"
#include "layout/xy_cut.h"
#include "support/files.h"
#include "support/page_records.h"

namespace lumvex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PixelBox kBlock{0, 0, 400, 300};

// The text of each line is its own index, so a list of unplaced texts reads as a list of indices.
QList<TextLine> linesAt(const Boxes& boxes) {
    QList<TextLine> lines;
    for (const PixelBox& box : boxes)
        lines.append(lineOf(QString::number(lines.size()), box));
    return lines;
}

/// Each cell as "row,column", its span, its line, its ruled cell and the sides that it shares with that.
std::vector<QString> describe(const CellGrid& grid) {
    std::vector<QString> cells;
    for (const GridCell& cell : grid.cells) {
        QString text = QString("%1,%2").arg(cell.row).arg(cell.column);
        if (cell.extraRows > 0 || cell.extraColumns > 0)
            text += QString("-%1,%2").arg(cell.lastRow()).arg(cell.lastColumn());
        if (cell.hasLine())
            text += QString(" line%1").arg(cell.lineIndex);
        if (const auto& [left, top, right, bottom] = cell.edgeMatch; cell.isRuled()) {
            text += QString(" cell%1 ").arg(cell.tableCellIndex) + (left ? "L" : "") + (top ? "T" : "") +
                    (right ? "R" : "") + (bottom ? "B" : "");
        }
        cells.push_back(text);
    }
    return cells;
}

TEST(BlockGrid, AnEmptyBlockIsOneCell) {
    EXPECT_THAT(boxesOf(buildGrid(kBlock, {}).cells), ElementsAre(kBlock));
    // A block from x = 10 to x = 10 has no width and yields no cell at all, unlike an empty block
    // that has an area.
    EXPECT_THAT(buildGrid({10, 0, 10, 300}, {}).cells, IsEmpty());
}

TEST(BlockGrid, ChoosesAndPlacesItsLinesInAboutNLogNSteps) {
    // 10,000 lines one below the other: weighing each against those chosen before it, and looking for each grid
    // cell's line among all, took 100 million steps, and trimming the boxes 50 million more. A line over another one is
    // still left out.
    QList<TextLine> lines;
    for (int k = 0; k < 10'000; ++k)
        lines.append(lineOf("a", {10, 10 * k, 200, 10 * k + 8}));
    lines.append(lineOf("over", {50, 5, 100, 15}));
    const std::size_t start = gridContentStepsForTest();
    const CellGrid grid = buildGrid({0, 0, 300, 100'010}, lines);
    EXPECT_LT(gridContentStepsForTest() - start, 2'000'000u);
    EXPECT_THAT(textsOf(unplacedLines(lines, grid)), ElementsAre("over"));
    EXPECT_EQ(std::ranges::count_if(grid.cells, [](const GridCell& cell) { return cell.hasLine(); }), 10'000);
}

TEST(BlockGrid, CutsEachRuledCellAmongTheCellsAndLinesThatMeetItInAboutNLogNSteps) {
    // A frame round 3,600 ruled cells with a word each: weighing each cell against every cell and every line, and the
    // frame's inner cells against each other, took 40 million steps. Each word still gets a box of its own.
    QList<TableCell> cells{{.box = {0, 0, 3010, 1810}}};
    // The first cell is the frame, which leaves 5 px on every side of the ruled cells: they span 5
    // to 3005 across and 5 to 1805 down.
    QList<TextLine> words;
    for (int row = 0; row < 60; ++row) {
        for (int column = 0; column < 60; ++column) {
            const PixelBox cell{5 + 50 * column, 5 + 30 * row, 55 + 50 * column, 35 + 30 * row};
            cells.append({.box = cell});
            words.append(lineOf("w", {cell.left + 10, cell.top + 10, cell.left + 30, cell.top + 20}));
        }
    }
    const std::size_t start = gridContentStepsForTest();
    const CellGrid grid = buildGrid({0, 0, 3010, 1810}, words, cells);
    EXPECT_LT(gridContentStepsForTest() - start, 4'000'000u);
    EXPECT_EQ(std::ranges::count_if(grid.cells, [](const GridCell& cell) { return cell.hasLine(); }), 3600);
}

TEST(BlockGrid, CutsRowsOfWordsUnderKnownColumnsInAboutNLogNSteps) {
    // 20 rows of 500 words: once the first row has set its columns, every later row is cut one word at a time, and
    // sorting what was left of the row at each cut took 20 million steps. Each word still gets a box of its own.
    Boxes words;
    for (int row = 0; row < 20; ++row) {
        for (int k = 0; k < 500; ++k)
            words.push_back({8 * k, 17 * row, 8 * k + 2, 17 * row + 4});
    }
    // Collects the cuts as the search makes them, so columns found in the first row are there for
    // later rows; at the end it holds one per column and one per row.
    Boundaries known;
    const std::size_t start = xyCutStepsForTest();
    const Boxes boxes = xyCutBestOrder(words, known, {0, 0, 4000, 340});
    EXPECT_LT(xyCutStepsForTest() - start, 500'000u);
    EXPECT_EQ(boxes.size(), 10'000u);
    EXPECT_EQ(known.columns.size(), 500);
    EXPECT_EQ(known.rows.size(), 20);
}

TEST(BlockGrid, CutsAboveEachRowAndLeftOfEachColumn) {
    const CellGrid grid = buildGrid(
        kBlock,
        linesAt({{10, 10, 390, 40}, {10, 60, 150, 90}, {220, 60, 390, 90}, {10, 110, 150, 140}, {220, 110, 390, 140}}));
    // The cuts lie at the left of the second column, x = 220, and at the tops of the later rows, y
    // = 60 and 110. The last column and row take what remains: 400 - 220 = 180 and 300 - 110 =
    // 190.
    EXPECT_THAT(grid.columnWidths, ElementsAre(220, 180));
    EXPECT_THAT(grid.rowHeights, ElementsAre(60, 50, 190));
    EXPECT_THAT(describe(grid), ElementsAre("0,0-0,1 line0", "1,0 line1", "1,1 line2", "2,0 line3", "2,1 line4"));
}

TEST(BlockGrid, ARuledCellWithTwoLinesKeepsOneFrame) {
    const CellGrid grid = buildGrid({0, 0, 400, 100}, linesAt({{10, 10, 90, 40}, {10, 50, 90, 80}, {210, 10, 290, 40}}),
                                    {{.box = {0, 0, 200, 100}}, {.box = {200, 0, 400, 100}}});
    // Ruled cell 0 is cut in two at the top of its second line, y = 50. The upper part lacks B and
    // the lower part lacks T, so no rule appears between them, while cell 1 spans both rows and
    // keeps all four sides.
    EXPECT_THAT(describe(grid), ElementsAre("0,0 line0 cell0 LTR", "0,1-1,1 line2 cell1 LTRB", "1,0 line1 cell0 LRB"));
}

TEST(BlockGrid, AnOuterCellIsCutAroundItsInnerCell) {
    const CellGrid grid = buildGrid(kBlock, linesAt({{110, 110, 190, 140}}),
                                    {{.box = kBlock}, {.box = {100, 100, 200, 200}}, {.box = {100, 100, 200, 200}}});
    // The outer cell becomes four parts, above, left, right and below, each with only the sides
    // that lie on its frame. Of the two identical inner cells the earlier one, index 1, is kept.
    EXPECT_THAT(describe(grid), ElementsAre("0,0-0,2 cell0 LTR", "1,0 cell0 L", "1,1 line0 cell1 LTRB", "1,2 cell0 R",
                                            "2,0-2,2 cell0 LRB"));
}

TEST(BlockGrid, AShadedCellWinsOverAnEarlierCellThatCrossesOrRepeatsIt) {
    constexpr PixelBox kBand{0, 100, 400, 150};
    // The first box crosses the band between y = 100 and 150; the second is the band itself. Both
    // are filled with opaque white, which does not win over the darker fill.
    for (const PixelBox& earlier : {PixelBox{100, 0, 200, 150}, kBand}) {
        const CellGrid grid =
            buildGrid(kBlock, linesAt({{110, 110, 190, 140}}),
                      {{.box = earlier, .fillColor = 0xFFFFFFFF}, {.box = kBand, .fillColor = 0xFF5A5757}});
        const auto line = std::ranges::find(grid.cells, 0, &GridCell::lineIndex);
        ASSERT_NE(line, grid.cells.end());
        EXPECT_EQ(line->tableCellIndex, 1);
        // Nothing of the earlier cell may remain, not even the part of it that lies outside the
        // band.
        EXPECT_EQ(std::ranges::count(grid.cells, 0, &GridCell::tableCellIndex), 0);
    }
}

TEST(BlockGrid, LeavesOutWhatDoesNotFit) {
    const QList<TextLine> lines =
        linesAt({{20, 20, 20, 30}, {10, 10, 100, 40}, {50, 30, 150, 60}, {300, 10, 401, 40}, {100, 100, 10, 130}});
    const CellGrid grid = buildGrid(kBlock, lines, {{.box = {50, 90, 200, 150}}, {.box = {10, 10, 100, 40}}});
    EXPECT_THAT(describe(grid), ElementsAre("0,0 line1", "1,0 line4"));
    EXPECT_THAT(textsOf(unplacedLines(lines, grid)), ElementsAre("0", "2", "3"));
}

TEST(BlockGrid, TrimmingKeepsTheSideThatHoldsTheLine) {
    constexpr PixelBox kBox{0, 0, 100, 100};
    constexpr PixelBox kTopLeft{5, 5, 15, 15};
    constexpr PixelBox kBottomLeft{5, 85, 15, 95};
    EXPECT_EQ(trimBox(kTopLeft, kBox, {100, 0, 200, 100}), kBox);
    // The obstacle crosses the whole width and leaves a part above and a part below; the line at y
    // = 5 to 15 selects the one above.
    EXPECT_EQ(trimBox(kTopLeft, kBox, {-10, 40, 110, 60}), (PixelBox{0, 0, 100, 40}));
    EXPECT_EQ(trimBox(kTopLeft, kBox, {40, 40, 60, 60}), (PixelBox{0, 0, 40, 100}));
    EXPECT_EQ(trimBox(kTopLeft, kBox, {60, 60, 120, 120}), (PixelBox{0, 0, 100, 60}));
    EXPECT_EQ(trimBox(kBottomLeft, kBox, {60, -20, 120, 40}), (PixelBox{0, 0, 60, 100}));
    // Both the part to the left, 40 by 100, and the part below, 100 by 60, would hold the line;
    // the larger one is returned.
    EXPECT_EQ(trimBox(kBottomLeft, kBox, {40, -20, 60, 40}), (PixelBox{0, 40, 100, 100}));
    // The obstacle covers part of the line itself, so no side can hold the whole line and there is
    // no result.
    EXPECT_EQ(trimBox(kTopLeft, kBox, {10, 10, 60, 60}), std::nullopt);
}

TEST(BlockGrid, ALineThatNoTrimmedPartHoldsKeepsABoxOfItsOwn) {
    constexpr PixelBox kLine{40, 40, 60, 60};
    constexpr PixelBox kCell{50, 0, 150, 100};
    Boundaries known;
    const Boxes boxes = trimCellBoxes({{0, 0, 100, 100}}, {kLine}, {kCell}, known);
    // The cell starts at x = 50, inside the line's 40 to 60, so no part beside it holds the line.
    // The line then keeps its exact box, even though that overlaps the cell.
    EXPECT_THAT(boxes, ElementsAre(kLine, kCell));
    // The left side of the rescued line must also be recorded as a column boundary.
    EXPECT_EQ(known.columns.indexOf(kLine.left), 0);
}

TEST(BlockGrid, OnAnyLayoutCellsNeverOverlapAndEachLineHasOne) {
    // The fixed seed makes a failing round repeatable, and taking remainders avoids the standard
    // distributions, whose results differ between libraries.
    std::mt19937 random(1);
    // Multiples of 10 make sides coincide often, which brings up touching, nested and repeated
    // boxes.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit) * 10; };
    const auto randomBox = [&](int width, int height) {
        const PixelBox box{0, 0, 10 + below(width), 10 + below(height)};
        // The offsets reach at most 390 and 290, so at least 10 px of each box stay inside the
        // block and none comes out empty.
        return box.translated(below(40), below(30)).intersected(kBlock);
    };

    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE(round);
        Boxes apart;
        for (int i = 0; i < round % 60; ++i) {
            // Alternates flat boxes, up to 120 by 20, with upright ones, up to 20 by 120.
            const PixelBox box = i % 2 ? randomBox(12, 2) : randomBox(2, 12);
            // Only lines that are clear of the earlier ones are kept, because an overlapping line
            // may be left out of the grid and would fail the count below.
            if (std::ranges::none_of(apart, [&](const PixelBox& other) { return other.overlaps(box); }))
                apart.push_back(box);
        }
        QList<TableCell> cells;
        for (int i = 0; i < round % 25; ++i)
            cells.append({.box = randomBox(30, 25)});
        const CellGrid grid = buildGrid(kBlock, linesAt(apart), cells);

        std::vector<int> homes(apart.size());
        // Counts the grid cells that claim each row and column position; a second claim means that
        // two cells overlap.
        std::vector<int> owners(grid.rowCount() * grid.columnCount());
        for (const GridCell& cell : grid.cells) {
            for (int row = cell.row; row <= cell.lastRow(); ++row) {
                for (int column = cell.column; column <= cell.lastColumn(); ++column)
                    ASSERT_EQ(++owners.at(row * grid.columnCount() + column), 1);
            }
            if (cell.hasLine()) {
                ++homes[cell.lineIndex];
                ASSERT_TRUE(cell.box.contains(apart[cell.lineIndex]));
            }
        }
        // A count of 0 would be a line without a cell, and 2 a line placed twice.
        ASSERT_THAT(homes, testing::Each(1));
    }
}

}  // namespace
}  // namespace lumvex::test
