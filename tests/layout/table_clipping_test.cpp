/*
 * Checks four functions that fit text to the borders of table cells, each changing the list of
 * lines in place: `clipLinesAtTables` cuts between spans, `clipSpansAtTables` also within them,
 * `fitLinesIntoCells` trims an overhang and `keepLinesInTables` drops lines outside. Most tests
 * set their lines against the one cell of `kCells` and compare the boxes or texts that are left.
 */
#include <gmock/gmock.h>

#include "layout/box_tree.h"
#include "layout/rect_buckets.h"
#include "layout/table_clipping.h"
#include "support/files.h"
#include "support/page_records.h"

namespace lumvex::test {
namespace {

using testing::ElementsAre;

const QList<TableCell> kCells{{.box = {200, 40, 500, 80}}};

TEST(TableClipping, SnapsTextThatPokesIntoOrOutOfACell) {
    // Pairs of a box before and after. Sideways, 3 to 5 pixels across a border are snapped away.
    // At the lower edge, 80, an overhang of 10 still goes, while one of 11 leaves the box as it
    // was.
    const std::pair<PixelBox, PixelBox> cases[] = {
        {{100, 50, 204, 70}, {100, 50, 200, 70}}, {{496, 50, 600, 70}, {500, 50, 600, 70}},
        {{197, 50, 400, 70}, {200, 50, 400, 70}}, {{300, 50, 505, 70}, {300, 50, 500, 70}},
        {{250, 20, 300, 48}, {250, 20, 300, 40}}, {{250, 50, 300, 90}, {250, 50, 300, 80}},
        {{250, 50, 300, 91}, {250, 50, 300, 91}},
    };
    for (const auto& [before, after] : cases) {
        QList<TextLine> lines{lineOf("x", before)};
        clipLinesAtTables(lines, kCells);
        clipSpansAtTables(lines, kCells);
        EXPECT_THAT(boxesOf(lines), ElementsAre(after));
        EXPECT_THAT(boxesOf(lines[0].spans), ElementsAre(after));
    }
}

TEST(TableClipping, CutsALineBetweenTheSpansOnEitherSideOfABorder) {
    QList<TextLine> lines{lineOf({spanOf("before", {100, 50, 180, 70}), spanOf("in", {210, 50, 400, 70})}),
                          lineOf({spanOf("in", {410, 50, 480, 70}), spanOf("after", {520, 50, 600, 70})})};
    clipLinesAtTables(lines, kCells);
    EXPECT_THAT(textsOf(lines), ElementsAre("before", "in", "in", "after"));
    // The box of "after" is stretched back from 520 to the border at 500, while "in" keeps its
    // 210.
    EXPECT_THAT(boxesOf(lines), ElementsAre(PixelBox{100, 50, 180, 70}, PixelBox{210, 50, 400, 70},
                                            PixelBox{410, 50, 480, 70}, PixelBox{500, 50, 600, 70}));
}

TEST(TableClipping, TheCharacterOnABorderGoesWhereItsMiddleIs) {
    // East Asian text sets its words without spaces, so a border may part it anywhere.
    const struct {
        QString text;
        int left;
        std::vector<QString> parts;
    } cases[] = {
        {"一二三四五六", 425, {"一二三四", "五六"}},
        {"一二三四五六", 435, {"一二三", "四五六"}},
        {"一二三\U0001D400五六", 425, {"一二三\U0001D400", "五六"}},
        {"一二三四五六", 492, {"一二三四五六"}},
    };
    // Six characters share 120 pixels, 20 each. From 425 the fourth covers 485 to 505; its middle,
    // 495, keeps it left of the border at 500. From 435 its middle is 505 and it goes right. From
    // 492 even the first has its middle at 502, so nothing is cut.
    for (const auto& [text, left, parts] : cases) {
        QList<TextLine> lines{lineOf(text, {left, 50, left + 120, 70})};
        clipSpansAtTables(lines, kCells);
        // U+1D400 takes two units of a QString, and both must end up in the same part.
        EXPECT_EQ(textsOf(lines), parts);
        // Holds for an uncut line too: the one from 492 has to be moved off the border.
        for (const TextLine& line : lines)
            EXPECT_TRUE(line.box.right <= 500 || line.box.left >= 500);
    }
}

TEST(TableClipping, ABorderPartsASpanBetweenWordsOnly) {
    TextSpan spaced = spanOf("1234", {440, 50, 545, 70});
    // Leaves 25 pixels free between 480 and 505, so the border at 500 falls between two digits.
    spaced.charBoxes = {{440, 50, 460, 70}, {460, 50, 480, 70}, {505, 50, 525, 70}, {525, 50, 545, 70}};
    const struct {
        TextSpan span;
        std::vector<QString> parts;
    } cases[] = {
        {spanOf("ABCDEF", {425, 50, 545, 70}), {"ABCDEF"}},      // a rule that crosses a word
        {spanOf("ABC DE", {425, 50, 545, 70}), {"ABC ", "DE"}},  // the space on the border stays left
        {spaced, {"12", "34"}},                                  // no space, but a gap
    };
    for (const auto& [span, parts] : cases) {
        QList<TextLine> lines{lineOf({span})};
        clipSpansAtTables(lines, kCells);
        EXPECT_EQ(textsOf(lines), parts);
    }
}

TEST(TableClipping, FitsALineThatOverhangsItsCell) {
    // An overhang of 8 in a width of 108, or of 20 in a height of 58, is trimmed; 30 in 130 or 40
    // in 60 is left alone.
    const std::pair<PixelBox, PixelBox> cases[] = {
        {{400, 45, 508, 75}, {400, 45, 500, 75}},  // a trailing space
        {{250, 20, 400, 78}, {250, 40, 400, 78}},  // a font with tall ascenders
        {{400, 45, 530, 75}, {400, 45, 530, 75}},
        {{250, 0, 400, 60}, {250, 0, 400, 60}},
    };
    for (const auto& [before, after] : cases) {
        QList<TextLine> lines{lineOf("x", before)};
        fitLinesIntoCells(lines, kCells);
        EXPECT_THAT(boxesOf(lines), ElementsAre(after));
    }
}

TEST(TableClipping, WeighsEachLineAgainstTheCellsThatMeetItInAboutNLogNSteps) {
    // 1,600 cells with a word each, and across each row of 40 cells a line with a span in each: weighing every line and
    // span against every cell took 14 million steps. Each row's line is still cut at each border.
    QList<TableCell> cells;
    QList<TextLine> lines;
    for (int row = 0; row < 40; ++row) {
        QList<TextSpan> spans;
        for (int column = 0; column < 40; ++column) {
            const PixelBox cell{100 * column, 50 * row, 100 * column + 100, 50 * row + 50};
            cells.append({.box = cell});
            lines.append(lineOf("word", {cell.left + 10, cell.top + 5, cell.left + 60, cell.top + 20}));
            // Keeps 20 pixels clear of either side of its cell, so each border falls between two
            // spans. The 40 long lines thus become 1,600, which with the 1,600 words make 3,200.
            spans.append(spanOf("cut", {cell.left + 20, cell.top + 30, cell.left + 80, cell.top + 45}));
        }
        lines.append(lineOf(spans));
    }
    // The work is spread over three counters; their sum shows it even if it moves from one to
    // another.
    const auto steps = [] { return tableClippingStepsForTest() + boxTreeStepsForTest() + siftStepsForTest(); };
    const std::size_t start = steps();
    clipLinesAtTables(lines, cells);
    clipSpansAtTables(lines, cells);
    fitLinesIntoCells(lines, cells);
    EXPECT_LT(steps() - start, 1'500'000u);
    EXPECT_EQ(lines.size(), 3200);
    EXPECT_EQ(std::ranges::count_if(lines, [](const TextLine& line) { return line.spanCount() == 1; }), 3200);
}

TEST(TableClipping, KeepsOnlyTheLinesThatOverlapACell) {
    // Ends exactly on the cell's left edge, which is no overlap; one pixel more is.
    QList<TextLine> lines{lineOf("touches", {100, 50, 200, 70}), lineOf("overlaps", {100, 50, 201, 70})};
    keepLinesInTables(lines, kCells);
    EXPECT_THAT(textsOf(lines), ElementsAre("overlaps"));
}

}  // namespace
}  // namespace lumvex::test
