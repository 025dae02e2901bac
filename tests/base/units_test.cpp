#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "base/units.h"

namespace lumvex {
namespace {

TEST(Units, TheTwoKindsOfRoundingDifferBelowZero) {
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
    EXPECT_EQ(twipsToPixels(7, 100, 96), 0);
    EXPECT_EQ(twipsToPixels(8, 100, 96), 1);
    EXPECT_EQ(twipsToPixelsEx(14, 100, true, 96), 0);
    EXPECT_EQ(pixelsToTwips(96, 200, 96), 720);
    EXPECT_EQ(cmToTwips(1), 566);
    EXPECT_EQ(scaleBy7200(0x10000 + 3600, 5), 3);
    EXPECT_EQ(mulDivRound(16'777'217, 1, 1), 16'777'216);  // the precision of a float
}

TEST(Units, ValuesBeyondIntSaturate) {
    EXPECT_EQ(truncateToInt(NAN), 0);
    EXPECT_EQ(truncateToInt(1e300), INT_MAX);
    EXPECT_EQ(truncateToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(truncateToInt(-2.9), -2);
    EXPECT_EQ(mulDivRound(INT_MAX, INT_MAX, 1), INT_MAX);
    EXPECT_EQ(mulDivRound(0, 1, 0), 0);
    EXPECT_EQ(pixelsToTwips(1, 0, 96), INT_MAX);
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
