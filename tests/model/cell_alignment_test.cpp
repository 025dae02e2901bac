/*
 * Checks computeCellAlignment with a cell 1000 by 200 pixels large at 300 dpi. Each case lists
 * pixel margins between cell and text, from which the test builds the text box, and compares the
 * two result fields of one axis.
 */
#include <gtest/gtest.h>

#include "model/cell_alignment.h"

namespace lumvex {
namespace {

constexpr PixelBox kCell{1000, 500, 2000, 700};

TEST(CellAlignment, FollowsTheMarginsLeftAndRightOfTheText) {
    using enum HorizontalAlignment;
    using enum RightAlignment;
    // Indents are whole points: 100 pixels give 100 * 72 / 300 = 24, and 3 pixels give 0.72,
    // rounded to 1. Margins of 100 and 50 give Left with 24 under Never, but Right with 12 under
    // Allowed.
    const struct {
        int left, right;
        RightAlignment rule;
        HorizontalAlignment horizontal;
        int indent;
    } cases[] = {
        {0, 0, Allowed, Left, 0},       {0, 500, Allowed, Left, 0}, {30, 32, Never, Center, 0},
        {9, 10, Allowed, Left, 2},      {100, 50, Never, Left, 24}, {100, 50, Allowed, Right, 12},
        {100, 0, Allowed, Right, 0},    {100, 0, Never, Left, 24},  {3, 2, Allowed, Left, 1},
        {-100, 300, Allowed, Left, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " and " << c.right);
        // A left margin of -100 starts the text outside the cell; the indent expected is still 24,
        // not -24.
        const PixelBox text{kCell.left + c.left, kCell.top, kCell.right - c.right, kCell.bottom};
        const CellAlignment alignment = computeCellAlignment(300, text, kCell, c.rule);
        EXPECT_EQ(alignment.horizontal, c.horizontal);
        EXPECT_EQ(alignment.indent, c.indent);
    }
}

TEST(CellAlignment, FollowsTheMarginsAboveAndBelowTheText) {
    using enum VerticalAlignment;
    const struct {
        int top, bottom;
        VerticalAlignment vertical;
        // Points from the cell's top to the text's bottom: a bottom margin of 11 leaves 189
        // pixels, or 45.36 points, so 45.
        int textBottom;
    } cases[] = {{0, 0, Top, 48},  {4, 0, Bottom, 48}, {10, 11, Center, 45},
                 {9, 10, Top, 46}, {5, 20, Top, 43},   {20, 5, Bottom, 47}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << " and " << c.bottom);
        const PixelBox text{kCell.left, kCell.top + c.top, kCell.right, kCell.bottom - c.bottom};
        const CellAlignment alignment = computeCellAlignment(300, text, kCell, RightAlignment::Never);
        EXPECT_EQ(alignment.vertical, c.vertical);
        EXPECT_EQ(alignment.textBottom, c.textBottom);
    }
}

}  // namespace
}  // namespace lumvex
