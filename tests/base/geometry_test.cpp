/*
 * Checks points and rectangles whose edges are inclusive, so a pixel width is right - left + 1,
 * and whose edges may also be unset.
 */
#include <array>
#include <climits>

#include <gtest/gtest.h>

#include "base/geometry.h"

namespace lumvex {
namespace {

constexpr int kUnset = BRect::kUnset;

TEST(Geometry, PointsTruncateAndUnpack) {
    EXPECT_EQ(BPoint(2.9, -2.9), BPoint(2, -2));
    // The low 16 bits are x, the high 16 bits are y, both signed.
    EXPECT_EQ(BPoint(0xFFFF0005u), BPoint(5, -1));
    EXPECT_EQ(BPoint(7, -7) /= 2, BPoint(3, -3));
    // Multiplying clamps instead of overflowing.
    EXPECT_EQ(BPoint(INT_MAX, 1) *= 2, BPoint(INT_MAX, 2));
}

TEST(Geometry, UnsetEdgesStayUnset) {
    BRect rect(BPoint(3, 4), BSize(0, 5));
    // A width of 0 leaves the right edge unset, while the height of 5 gives 4 + 5 - 1 = 8. Moving
    // shifts only the edges that are set.
    EXPECT_EQ(rect, BRect(3, 4, kUnset, 8));
    EXPECT_TRUE(rect.isEmpty());
    EXPECT_EQ(rect.pixelWidth(), 0);
    EXPECT_EQ(rect.bottomRight(), BPoint(3, 8));
    EXPECT_EQ(rect.center(), BPoint(3, 4));
    rect.moveTo({10, 10});
    rect.offset(1, 1);
    EXPECT_EQ(rect, BRect(11, 11, kUnset, 15));
    EXPECT_EQ(BRect().width(), kUnset);
}

TEST(Geometry, MeasuresReversedAndHugeRectangles) {
    BRect rect(19, 5, 10, 0);
    // Reversed edges count inclusively too: 10 - 19 - 1 = -10.
    EXPECT_EQ(rect.pixelWidth(), -10);
    // Halves round towards the first edge: 19 + (10 - 19) / 2 = 15.
    EXPECT_EQ(rect.center(), BPoint(15, 3));
    EXPECT_EQ(rect.topCenter(), BPoint(14, 0));
    EXPECT_EQ(rect.rightCenter(), BPoint(19, 3));
    rect.normalize();
    EXPECT_EQ(rect.pixelWidth(), 10);
    rect.inflate(1, 2);
    EXPECT_EQ(rect, BRect(9, -2, 20, 7));
    EXPECT_EQ(BRect(INT_MIN, 0, INT_MAX, 0).width(), INT_MAX);
}

// Rectangles that meet at x = 10 share that column, so intersect reports it, while intersectOrZero
// wants a width above zero. Without any overlap the first leaves an unset rectangle, the second
// zeros.
TEST(Geometry, ASharedEdgeIsAnOverlapWithoutArea) {
    const struct {
        BRect other;
        BRect overlap;
        BRect overlapWithArea;
    } cases[] = {
        {{5, 5, 20, 20}, {5, 5, 10, 10}, {5, 5, 10, 10}},
        {{10, 0, 20, 10}, {10, 0, 10, 10}, {0, 0, 0, 0}},
        {{20, 20, 30, 30}, {}, {0, 0, 0, 0}},
    };
    const BRect square(0, 0, 10, 10);
    for (const auto& [other, overlap, overlapWithArea] : cases) {
        BRect result;
        EXPECT_EQ(result.intersect(square, other), !overlap.isEmpty());
        EXPECT_EQ(result, overlap);
        EXPECT_EQ(result.intersectOrZero(square, other), overlapWithArea.width() > 0);
        EXPECT_EQ(result, overlapWithArea);
    }
}

// A cut must span a whole side to shorten it. A band across the middle would leave two pieces and
// gives false; a hole inside gives true but changes nothing. A cut outside must not move an edge
// outwards.
TEST(Geometry, SubtractingCutsOffASideAndNeverEnlarges) {
    const BRect square(0, 0, 10, 10);
    const struct {
        BRect cut;
        bool result;
        BRect rest;
    } cases[] = {
        {{-1, -5, 11, 4}, true, {0, 4, 10, 10}}, {{0, 6, 10, 15}, true, {0, 0, 10, 6}},
        {{-5, 0, 4, 10}, true, {4, 0, 10, 10}},  {{6, 0, 15, 10}, true, {0, 0, 6, 10}},
        {{0, -9, 10, -5}, false, square},        {{-9, 0, -5, 10}, false, square},
        {{0, 3, 10, 6}, false, square},          {{3, 3, 6, 6}, true, square},
    };
    for (const auto& [cut, result, rest] : cases) {
        BRect rect = square;
        // The rectangle is source and result at once, so subtract must cope with both being the
        // same object.
        EXPECT_EQ(rect.subtract(rect, cut), result) << cut.left << ' ' << cut.top;
        EXPECT_EQ(rect, rest) << cut.left << ' ' << cut.top;
    }
}

TEST(Geometry, BoundsPoints) {
    const std::array<BPoint, 3> points{{{3, 9}, {-1, 4}, {7, 5}}};
    const BRect bounds = boundingRectOfPointArray(points);
    EXPECT_EQ(bounds, BRect(-1, 4, 7, 9));
    EXPECT_TRUE(bounds.contains(BPoint(7, 9)));
    EXPECT_FALSE(bounds.contains(BPoint(8, 9)));
    // Without points the bounds stay inverted, with the left edge above the right.
    EXPECT_EQ(boundingRectOfPointArray({}), BRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN));
}

}  // namespace
}  // namespace lumvex
