#include <gmock/gmock.h>

#include "model/column_gutters.h"
#include "support/page_records.h"

namespace lumvex {
namespace {

using test::spanOf;

/// Rows of 10-point spans at 300 dpi, where an em is about 42 pixels, one row for each list of spans.
std::vector<FlowRow> rowsOf(const std::vector<std::vector<TextSpan>>& spans) {
    std::vector<FlowRow> rows;
    for (const std::vector<TextSpan>& row : spans) {
        rows.push_back({.top = row.front().box.top, .bottom = row.front().box.bottom});
        int previousRight = 0;
        for (const TextSpan& span : row) {
            rows.back().runs.push_back({span, std::max(span.box.left - previousRight, 0), &span == &row.front()});
            previousRight = span.box.right;
        }
    }
    return rows;
}

TEST(ColumnGutters, PartARowOnlyWhereItsNeighboursLeaveTheGapOpenOrItIsFarWiderThanASpace) {
    const auto span = [](int left, int right, const QString& text = "text") {
        return spanOf(text, {left, 100, right, 150});
    };
    const struct {
        const char* what;
        std::vector<TextSpan> above;
        std::vector<TextSpan> row;
        std::vector<TextSpan> below;
        bool onlyByNeighbours;
        size_t parts;
        std::vector<FrameColumns::Column> columns{};
    } cases[] = {
        {"a stretched space with words above and below",
         {span(0, 500)},
         {span(0, 200), span(245, 500)},
         {span(0, 220), span(232, 500)},
         false,
         1},
        {"the same space where the row above has two columns",
         {span(0, 150), span(250, 500)},
         {span(0, 200), span(245, 500)},
         {span(0, 500)},
         false,
         2},
        {"the same in a format that needs both neighbours to show it",
         {span(0, 150), span(250, 500)},
         {span(0, 200), span(245, 500)},
         {span(0, 500)},
         true,
         1},
        {"the same space above a formula that starts elsewhere",
         {span(0, 500)},
         {span(0, 200), span(245, 500)},
         {span(700, 900)},
         false,
         1},
        {"a gap under an em wide, open above and below", {}, {span(0, 200), span(220, 500)}, {}, false, 1},
        {"a lone row whose gap no neighbour shows open", {}, {span(0, 200), span(300, 500)}, {}, true, 1},
        {"a heading's page number beyond a row of leader dots",
         {span(0, 990, "Title . . . . 1")},
         {span(0, 200), span(950, 990)},
         {span(0, 990, "Title . . . . 2")},
         false,
         2},
        {"the same in a format that needs an open neighbour",
         {span(0, 990, "Title . . . . 1")},
         {span(0, 200), span(950, 990)},
         {span(0, 990, "Title . . . . 2")},
         true,
         1},
        // Measured from the letters, the value stands far enough from its label.
        {"a value whose span opens with spaces", {}, {span(0, 200, "Label"), span(210, 400, "   Value")}, {}, false, 2},
        {"a value as close to its label as that span's box",
         {},
         {span(0, 200, "Label"), span(210, 400, "Value")},
         {},
         false,
         1},
        // A format that needs open neighbours still parts two columns of text, each over six ems wide.
        {"two columns of text far apart in a lone row", {}, {span(0, 300), span(420, 720)}, {}, true, 2},
        {"a label as far from its text", {}, {span(0, 100), span(420, 720)}, {}, true, 1},
        {"two columns of text closer, beside lines that end before the gap",
         {span(0, 300)},
         {span(0, 300), span(360, 660)},
         {span(0, 280)},
         true,
         1},
        {"a heading beside a line that starts where a column of the frame does, under a line across the gap",
         {span(0, 660)},
         {span(0, 100), span(360, 660)},
         {},
         true,
         2,
         {{200, 300}, {340, 300}}},
        {"the same where the frame's column starts further right",
         {span(0, 660)},
         {span(0, 100), span(360, 660)},
         {},
         true,
         1,
         {{380, 300}}},
        {"a line whose text before the gap reaches further right than where the frame's rows show the gutter",
         {span(0, 660)},
         {span(0, 330), span(360, 660)},
         {},
         true,
         1,
         {{340, 300}}},
        {"the same beside lines that leave the gap open",
         {span(0, 300)},
         {span(0, 330), span(360, 660)},
         {},
         true,
         2,
         {{340, 300}}},
    };
    for (const auto& c : cases) {
        std::vector<std::vector<TextSpan>> spans{c.row};
        if (!c.above.empty())
            spans.insert(spans.begin(), c.above);
        if (!c.below.empty())
            spans.push_back(c.below);
        const std::vector<FlowRow> rows = rowsOf(spans);
        const size_t at = c.above.empty() ? 0 : 1;
        const FlowRow* above = at > 0 ? &rows[0] : nullptr;
        const FlowRow* below = at + 1 < rows.size() ? &rows[at + 1] : nullptr;
        const FrameColumns columns(c.columns);
        EXPECT_EQ(
            columnPartsOf(rows[at], above, below, 300, {.onlyByNeighbours = c.onlyByNeighbours, .columns = &columns})
                .size(),
            c.parts)
            << c.what;
    }
}

TEST(ColumnGutters, LookAtTheRowsAroundALongRowInAboutNLogNSteps) {
    // Rows of 2,000 words, each gap more than half an em wide. The rows around the middle one either cross each of
    // its gaps, as justified lines do, or leave them all open, as a table of 2,000 columns does; those of the first
    // case come in reverse order.
    constexpr int kWords = 2'000;
    const auto words = [](int shift, bool reversed) {
        std::vector<TextSpan> spans;
        for (int i = 0; i < kWords; ++i) {
            const int left = (reversed ? kWords - 1 - i : i) * 50 + shift;
            spans.push_back(spanOf("word", {left, 100, left + 20, 150}));
        }
        return spans;
    };
    const struct {
        const char* what;
        int shift;
        bool reversed;
        size_t parts;
    } cases[] = {
        {"words over each gap", 25, true, 1},
        {"columns", 0, false, kWords},
    };
    // Each gap searches each neighbour a few times in about log 2,000 steps, about 100 steps a gap in each call;
    // reading the neighbours whole at every gap takes 12 to 18 million.
    constexpr std::size_t kMostSteps = 500'000;
    for (const auto& c : cases) {
        const std::vector<std::vector<TextSpan>> spans{words(c.shift, c.reversed), words(0, false),
                                                       words(c.shift, c.reversed)};
        const std::vector<FlowRow> rows = rowsOf(spans);
        const std::size_t before = gutterStepsForTest();
        EXPECT_EQ(columnPartsOf(rows[1], &rows[0], &rows[2], 300).size(), c.parts) << c.what;
        EXPECT_EQ(columnPartsOf(rows[1], &rows[0], &rows[2], 300, {.onlyByNeighbours = true}).size(), c.parts)
            << c.what;
        const std::size_t steps = gutterStepsForTest() - before;
        EXPECT_GT(steps, 0) << c.what;
        EXPECT_LT(steps, kMostSteps) << c.what;
    }
}

TEST(ColumnBoxes, FindsTheBoxThatARowJoinsInAboutNLogNSteps) {
    struct Box {
        int left;
        int lastRow;
    };
    // 20 rows of 2,000 columns: weighing every box for each part of a row took 80 million steps.
    ColumnBoxes<Box> boxes;
    for (int k = 0; k < 2000; ++k)
        boxes.add({.left = 200 * k, .lastRow = -1});
    const std::size_t start = columnBoxStepsForTest();
    bool allFound = true;
    for (int row = 0; row < 20; ++row) {
        for (int k = 0; k < 2000; ++k) {
            Box* box = boxes.reaching(200 * k + 50, row);
            allFound = allFound && box && box->left == 200 * k;
            if (box)
                box->lastRow = row;
        }
    }
    EXPECT_TRUE(allFound);
    EXPECT_LT(columnBoxStepsForTest() - start, 200'000u);

    // The nearest box that the row has not filled yet, the first opened of those at one place; none too far left.
    boxes.add({.left = 200, .lastRow = 5});
    EXPECT_EQ(boxes.reaching(260, 4)->lastRow, 19);
    EXPECT_EQ(boxes.reaching(260, 19)->lastRow, 5);
    boxes.add({.left = 100, .lastRow = -1});
    EXPECT_EQ(boxes.reaching(150, 19)->left, 100);
    boxes.reaching(260, 19)->lastRow = 19;
    EXPECT_EQ(boxes.reaching(260, 19), nullptr);
}

}  // namespace
}  // namespace lumvex
