/*
 * Lays out pages from hand-made lines and table cells and compares the boxes and texts that come
 * out. Several tests go through `layOutPage`, which cuts the page into blocks of text and tables
 * and floats leftover lines in frames; others call `cleanLines`, `groupLinesIntoFrames` or
 * `layOutSheet` directly. The first two change the list of lines they are given, so the tests read
 * the result from that list. Tests of running time compare a step counter before and after a call
 * instead of using a clock.
 */
#include <algorithm>
#include <iterator>

#include <gmock/gmock.h>

#include "layout/box_tree.h"
#include "layout/line_frames.h"
#include "layout/page_layout.h"
#include "layout/sheet_layout.h"
#include "support/cancel_points.h"
#include "support/files.h"
#include "support/page_records.h"

namespace lumvex::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The page in pixels. Bands of text span its whole width, so the expected boxes repeat these
// numbers. Boxes read left, top, right, bottom.
constexpr int kWidth = 1000;
constexpr int kHeight = 1400;

/// The texts that the grids of `blocks` hold.
std::vector<QString> placedTexts(const QList<PlacedBlock>& blocks) {
    // Goes through the grid cells rather than `block.lines`, so a line that a block owns but no
    // cell refers to is missing from the result.
    QList<TextLine> placed;
    for (const PlacedBlock& block : blocks) {
        for (const GridCell& cell : block.grid.cells) {
            if (cell.hasLine())
                placed.append(block.lines[cell.lineIndex]);
        }
    }
    return textsOf(placed);
}

TEST(PageLayout, CutsThePageIntoBandsAroundItsTables) {
    // The cells come out of order. The three whose heights overlap or touch (100 to 300, 200 to
    // 400, 400 to 500) form one table. The one from 501 starts another, as a single free row of
    // pixels is enough for a band of text.
    const QList<TableCell> cells{{.box = {200, 501, 400, kHeight}},
                                 {.box = {200, 100, 400, 300}},
                                 {.box = {600, 200, 800, 400}},
                                 {.box = {200, 400, 400, 500}}};
    // "across" runs from 80 to 120, over the edge at 100 between two bands, and so floats.
    const QList<TextLine> lines{lineOf("above", {50, 20, 300, 60}), lineOf("beside", {50, 120, 150, 160}),
                                lineOf("within", {210, 520, 390, 560}), lineOf("across", {850, 80, 950, 120})};
    const PageLayout layout = layOutPage(kWidth, kHeight, lines, cells, {});

    EXPECT_THAT(boxesOf(layout.blocks), ElementsAre(PixelBox{0, 0, kWidth, 100}, PixelBox{0, 100, 800, 500},
                                                    PixelBox{0, 500, kWidth, 501}, PixelBox{200, 501, 400, kHeight}));
    EXPECT_THAT(placedTexts(layout.blocks), ElementsAre("above", "beside", "within"));
    const PlacedBlock& last = layout.blocks.last();
    EXPECT_TRUE(last.isTable);
    // Lines and cells count from the corner of their block: "within" at (210, 520) lies at (10,
    // 19) in the block that starts at (200, 501).
    EXPECT_THAT(boxesOf(last.lines), ElementsAre(PixelBox{10, 19, 190, 59}));
    EXPECT_THAT(boxesOf(last.cells), ElementsAre(PixelBox{0, 0, 200, 899}));
    EXPECT_THAT(boxesOf(layout.frames), ElementsAre(PixelBox{850, 80, 950, 120}));
}

TEST(PageLayout, StopsAtTheBlockInWhichACancelComes) {
    // Five bands of text between four tables.
    QList<TableCell> cells;
    QList<TextLine> lines;
    for (int band = 0; band < 5; ++band) {
        const int top = band * 280;
        lines.append(lineOf(QString("band %1").arg(band), {50, top + 20, 300, top + 60}));
        lines.append(lineOf(QString("more %1").arg(band), {50, top + 80, 300, top + 120}));
        if (band < 4)
            cells.append({.box = {200, top + 200, 400, top + 260}});
    }
    const auto placedPerBlock = [&] {
        std::vector<size_t> placed;
        for (const PlacedBlock& block : layOutPage(kWidth, kHeight, lines, cells, {}).blocks)
            placed.push_back(placedTexts({block}).size());
        return placed;
    };
    const std::vector<size_t> whole = placedPerBlock();
    ASSERT_EQ(whole.size(), 9);
    for (const std::vector<size_t>& cancelled : resultsOfCancelsBetweenReads(placedPerBlock)) {
        ASSERT_LE(cancelled.size(), whole.size());
        // Blocks may be missing at the end, but of those returned at most one may hold fewer lines
        // than in the whole run.
        int cutShort = 0;
        for (size_t i = 0; i < cancelled.size(); ++i)
            cutShort += cancelled[i] < whole[i];
        EXPECT_LE(cutShort, 1) << "of " << cancelled.size() << " blocks";
    }
}

TEST(PageLayout, ALineFloatsWhenItCannotShareTheRowBesideIt) {
    const struct {
        int top;
        int bottom;
        bool floats;
        int finalTop;
    } cases[] = {
        {110, 130, true, 0},    {105, 135, false, 105}, {130, 150, true, 0},
        {102, 142, false, 100}, {105, 145, true, 0},    {140, 150, false, 140},
    };
    // The line at the left runs from 100 to 140. Beside it, 105 to 135 stays but 110 to 130
    // floats; 102 to 142 comes out at 100 but 105 to 145 floats; 140 to 150 only touches the row
    // and keeps its place.
    for (const auto& [top, bottom, floats, finalTop] : cases) {
        SCOPED_TRACE(top);
        QList<TextLine> lines{lineOf("right", {500, top, 600, bottom}), lineOf("left", {0, 100, 400, 140})};
        QList<ImageRegion> frames;
        groupLinesIntoFrames(lines, frames);
        ASSERT_EQ(frames.size(), floats ? 1 : 0);
        // A floated line counts from the corner of its frame, hence the 0 in those cases.
        EXPECT_EQ((floats ? frames[0].lines : lines).last().box.top, finalTop);
    }
}

TEST(PageLayout, LooksForClashingLinesInAboutNLogNSteps) {
    // 20 rows of 500 words, each a line of its own: every word shares its row with the 499 others and clashes with
    // none, which took 100 million comparisons over two passes. A lowered word among them still clashes and floats.
    QList<TextLine> lines;
    for (int row = 0; row < 20; ++row) {
        for (int k = 0; k < 500; ++k)
            lines.append(lineOf("a", {8 * k + 1, 17 * row, 8 * k + 3, 17 * row + 12}));
    }
    // Stands right of the last word, which ends at 3995. From 4 to 16 it overlaps only the first
    // row (0 to 12), as the next begins at 17.
    lines.append(lineOf("low", {4004, 4, 4010, 16}));
    QList<ImageRegion> frames;
    // Earlier tests may have added to the counter, so only the difference counts. 10,000 times
    // log2 10,000 is about 133,000, which leaves the limit some room.
    const std::size_t start = lineGroupStepsForTest();
    groupLinesIntoFrames(lines, frames);
    EXPECT_LT(lineGroupStepsForTest() - start, 200'000u);
    EXPECT_EQ(lines.size(), 10'000);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_THAT(textsOf(frames[0].lines), ElementsAre("low"));
}

TEST(PageLayout, ColumnsThatAreOutOfStepGetAFrameEach) {
    QList<TextLine> lines;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 2; ++row) {
            // Each column starts 12 pixels below the one to its left, so the tops are 100, 112 and
            // 124.
            lines.append(lineOf(QString("%1%2").arg(column).arg(row),
                                PixelBox{0, 100, 250, 140}.translated(column * 300, row * 50 + column * 12)));
        }
    }
    const PageLayout layout = layOutPage(kWidth, kHeight, lines, {}, {});
    EXPECT_THAT(placedTexts(layout.blocks), ElementsAre("00", "01"));
    // A frame encloses its whole column: lines from 124 to 164 and from 174 to 214 give 124 to
    // 214.
    EXPECT_THAT(boxesOf(layout.frames), ElementsAre(PixelBox{600, 124, 850, 214}, PixelBox{300, 112, 550, 202}));
    EXPECT_THAT(placedTexts(layout.frames), ElementsAre("20", "21", "10", "11"));
}

TEST(PageLayout, LinesThatNoGridTakesFloatInsteadOfVanishing) {
    const QList<TextLine> lines{lineOf("form field", {100, 100, 500, 140}), lineOf("first", {120, 100, 300, 140}),
                                lineOf("second", {130, 100, 290, 140}),     lineOf("in a cell", {110, 610, 390, 690}),
                                lineOf("over it", {150, 630, 350, 670}),    lineOf("flat", {100, 900, 300, 900})};
    const PageLayout layout = layOutPage(kWidth, kHeight, lines, {{.box = {100, 600, 400, 700}}}, {});
    // Which lines float is left open, but the matcher fails if one is lost or turns up twice.
    EXPECT_THAT(placedTexts(layout.blocks + layout.frames),
                UnorderedElementsAre("form field", "first", "second", "in a cell", "over it", "flat"));
}

TEST(PageLayout, OnlyLinesThatMeetARuledCellAreCutForIt) {
    // "X" with a lowered "1", once beside a drawn box and once inside it: only the one inside is cut where its spans
    // jump, as the text of a table's cells is. The two lines beside it that overlap are parted as on a page without
    // cells.
    const auto subscripted = [](int left, int top) {
        return lineOf({spanOf("X", PixelBox{0, 0, 40, 40}.translated(left, top)),
                       spanOf("1", PixelBox{40, 20, 60, 50}.translated(left, top)),
                       spanOf(" ist offen", PixelBox{65, 0, 300, 40}.translated(left, top))});
    };
    QList<TextLine> lines{subscripted(100, 100),
                          lineOf({spanOf("up", {100, 200, 200, 240}), spanOf("per", {300, 200, 400, 240})}),
                          lineOf("lower", {210, 235, 290, 275}), subscripted(610, 110)};
    cleanLines(lines, {{.box = {600, 100, 950, 300}}});
    // `textsOf` joins the spans of a line with "|", so "X" and "1" as entries of their own are
    // lines of their own.
    EXPECT_THAT(textsOf(lines), UnorderedElementsAre("X|1| ist offen", "up|per", "lower", "X", "1", " ist offen"));
    // "up|per" ended at 240 and "lower" began at 235; both now meet at 238, about the middle of
    // the overlap.
    EXPECT_THAT(boxesOf(lines), testing::IsSupersetOf({PixelBox{100, 200, 400, 238}, PixelBox{210, 238, 290, 275}}));
}

TEST(PageLayout, FindsTheLinesThatMeetRuledCellsInAboutNLogNSteps) {
    // 10,000 lines beside 10,000 ruled cells: asking every cell about every line took 100 million steps. A line in a
    // cell is still cut where its spans jump.
    QList<TableCell> cells;
    for (int row = 0; row < 100; ++row) {
        for (int column = 0; column < 100; ++column)
            cells.append({.box = {5000 + 50 * column, 50 * row, 5050 + 50 * column, 50 * row + 50}});
    }
    QList<TextLine> lines;
    for (int k = 0; k < 10'000; ++k)
        lines.append(lineOf("a", {10 * (k % 400), 20 * (k / 400), 10 * (k % 400) + 5, 20 * (k / 400) + 10}));
    // Lies in the first cell, while the other lines end at 3995, left of all cells. Cut between
    // its spans it counts twice, hence 10,002 lines.
    lines.append(lineOf({spanOf("X", {5005, 5, 5020, 25}), spanOf("1", {5020, 15, 5030, 35})}));
    const std::size_t start = boxTreeStepsForTest();
    cleanLines(lines, cells);
    EXPECT_LT(boxTreeStepsForTest() - start, 2'000'000u);
    EXPECT_EQ(lines.size(), 10'002);
}

TEST(PageLayout, LinesBesideATableAreCutLikeItsOwnAndThoseBelowStayWhole) {
    const auto subscripted = [](int top) {
        return lineOf({spanOf("X", {100, top, 140, top + 40}), spanOf("1", {140, top + 20, 160, top + 50}),
                       spanOf(" ist offen", {165, top, 400, top + 40})});
    };
    // Unlike `cleanLines` alone, the whole layout also cuts a line that meets no cell but stands
    // beside one: the first line, from 150 to 200, is level with the cell from 100 to 300.
    const PageLayout layout =
        layOutPage(kWidth, kHeight, {subscripted(150), subscripted(600)}, {{.box = {600, 100, 950, 300}}}, {});
    QList<PlacedBlock> tables;
    std::copy_if(layout.blocks.begin(), layout.blocks.end(), std::back_inserter(tables),
                 [](const PlacedBlock& block) { return block.isTable; });
    EXPECT_THAT(placedTexts(tables), UnorderedElementsAre("X", "1", " ist offen"));
    EXPECT_THAT(placedTexts(layout.blocks + layout.frames),
                UnorderedElementsAre("X", "1", " ist offen", "X|1| ist offen"));
}

TEST(SheetLayout, LinesThatOverlapOrStickOutStillGetIntoCells) {
    // "b" fits the gap between "a" and "c" and joins their line. "upper" and "lower" overlap both
    // across and down, and "edge" ends 20 pixels past the page.
    const QList<TextLine> lines{lineOf({spanOf("a", {100, 100, 200, 160}), spanOf("c", {300, 100, 400, 160})}),
                                lineOf("b", {220, 110, 280, 150}), lineOf("upper", {100, 200, 400, 260}),
                                lineOf("lower", {300, 215, 600, 275}), lineOf("edge", {900, 300, kWidth + 20, 340})};
    const PlacedBlock sheet = layOutSheet({.box = {0, 0, kWidth, kHeight}, .lines = lines});
    EXPECT_THAT(placedTexts({sheet}), ElementsAre("a|b|c", "upper", "lower", "edge"));
}

}  // namespace
}  // namespace lumvex::test
