/*
 * Checks rounding, conversion between twips, pixels and font sizes, and the limits of int. The
 * cases sit on both sides of a rounding edge, because the helpers round in different ways and
 * exchanging one for another moves results by one. The last test sets the screen resolutions,
 * which are shared, and clears them when done.
 */
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "base/units.h"

namespace lumvex {
namespace {

TEST(Units, TheTwoKindsOfRoundingDifferBelowZero) {
    // The last column is what adding a half and cutting toward zero gives: -2.7 + 0.5 = -2.2, so
    // -2. The other helpers round -2.7 to -3, and a half away from zero.
    const struct {
        int tenths;
        int halfAway;
        int halfUp;
    } cases[] = {{25, 3, 3}, {24, 2, 2}, {0, 0, 0}, {-25, -3, -2}, {-27, -3, -2}};
    for (const auto& [tenths, halfAway, halfUp] : cases) {
        EXPECT_EQ(mulDivRound(tenths, 1, 10), halfAway) << tenths;
        EXPECT_EQ(mulDivRoundFloat(tenths, 1, 10), halfAway) << tenths;
        EXPECT_EQ(truncateToInt(mulDivRoundF(tenths, 1, 10)), halfAway) << tenths;
        EXPECT_EQ(roundDivD(tenths, 10), halfUp) << tenths;
    }
}

TEST(Units, ConvertsLengths) {
    EXPECT_EQ(twipsToPixels(1440, 100, 96), 96);
    // 7 * 96 / 1440 is 0.47 and rounds to 0, while 8 twips give 0.53 and round to 1.
    EXPECT_EQ(twipsToPixels(7, 100, 96), 0);
    EXPECT_EQ(twipsToPixels(8, 100, 96), 1);
    // 14 twips are 0.93 pixels, which are cut and not rounded when the flag is true.
    EXPECT_EQ(twipsToPixelsEx(14, 100, true, 96), 0);
    EXPECT_EQ(pixelsToTwips(96, 200, 96), 720);
    EXPECT_EQ(cmToTwips(1), 566);
    // Only the low 16 bits of the first value count: 3600 * 5 / 7200 = 2.5, rounded to 3.
    EXPECT_EQ(scaleBy7200(0x10000 + 3600, 5), 3);
    EXPECT_EQ(mulDivRound(16'777'217, 1, 1), 16'777'216);  // the precision of a float
}

TEST(Units, ValuesBeyondIntSaturate) {
    EXPECT_EQ(truncateToInt(NAN), 0);
    EXPECT_EQ(truncateToInt(1e300), INT_MAX);
    EXPECT_EQ(truncateToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(truncateToInt(-2.9), -2);
    EXPECT_EQ(mulDivRound(INT_MAX, INT_MAX, 1), INT_MAX);
    // With a divisor of 0, a product of 0 gives 0, while a zoom of 0 below gives INT_MAX.
    EXPECT_EQ(mulDivRound(0, 1, 0), 0);
    EXPECT_EQ(pixelsToTwips(1, 0, 96), INT_MAX);
}

TEST(Units, FontSizesKeepTheUnitThatTheyFallAHairShortOf) {
    const struct {
        float points;
        int halfPoints;
        int hundredths;
        int pixelsAt120Dpi;
    } cases[] = {
        {9.997f, 20, 1000, 16}, {10.4f, 20, 1040, 17}, {10, 20, 1000, 16},    {10.25f, 20, 1025, 17},
        {10.5f, 21, 1050, 17},  {9.75f, 19, 975, 16},  {10.1f, 20, 1010, 16}, {11.997f, 24, 1200, 20},
        {0, 0, 0, 0},           {NAN, 0, 0, 0},
    };
    for (const auto& [points, halfPoints, hundredths, pixels] : cases) {
        // Sizes are cut down to whole units unless they almost reach the next: 9.997 points are
        // 19.994 half points and count as 20, but 10.4 points are 20.8 and also stay at 20.
        EXPECT_EQ(fontSizeInUnits(points, 2), halfPoints) << points;
        EXPECT_EQ(fontSizeInUnits(points, 100), hundredths) << points;
        EXPECT_EQ(fontSizeInUnits(points, 120, kPointsPerInch), pixels) << points;
    }
}

TEST(Units, AQuarterTurnExchangesTheResolutions) {
    setScreenDpi(100, 200);
    EXPECT_EQ(screenDpiAlongX(180), 100);
    EXPECT_EQ(screenDpiAlongX(90), 200);
    EXPECT_EQ(screenDpiAlongY(270), 100);
    setScreenDpi(0, 0);
}

}  // namespace
}  // namespace lumvex
