/*
 * Checks colour conversion in both directions and the scaling of brightness in percent.
 */
#include <climits>

#include <gtest/gtest.h>

#include "base/hsv.h"

namespace lumvex {
namespace {

// For (200, 150, 100) the saturation is 100 * 255 / 200, rounded to 128, and the hue 60 * 50 / 100
// = 30. Grey has no hue, and 480 wraps to 120.
TEST(Hsv, ConvertsEverySectorBothWays) {
    const std::pair<int, Hsv> cases[] = {
        {packRgb(255, 0, 0), {0, 255, 255}},     {packRgb(200, 150, 100), {30, 128, 200}},
        {packRgb(128, 255, 0), {90, 255, 255}},  {packRgb(0, 255, 85), {140, 255, 255}},
        {packRgb(0, 170, 255), {200, 255, 255}}, {packRgb(85, 0, 255), {260, 255, 255}},
        {packRgb(255, 0, 170), {320, 255, 255}}, {packRgb(128, 128, 128), {Hsv::kNoHue, 0, 128}},
    };
    for (const auto& [color, hsv] : cases) {
        EXPECT_EQ(rgbToHsv(color), hsv) << hsv.hue;
        EXPECT_EQ(hsvToRgb(hsv), color) << hsv.hue;
    }
    EXPECT_EQ(hsvToRgb({480, 255, 255}), packRgb(0, 255, 0));
}

TEST(Hsv, BrighteningBeyondFullTakesFromTheSaturation) {
    const int darkRed = packRgb(200, 0, 0);
    EXPECT_EQ(scaleColourValueUp(darkRed, 50), packRgb(100, 0, 0));
    // 200 * 150% = 300 is 45 above full, so the saturation drops by 45 and the other channels rise
    // to 45.
    EXPECT_EQ(scaleColourValueUp(darkRed, 150), packRgb(255, 45, 45));
    // Scaling down divides: 200 / 50% = 400, which is 145 too much.
    EXPECT_EQ(scaleColourValueDown(darkRed, 50), packRgb(255, 145, 145));
    EXPECT_EQ(scaleColourValueUp(darkRed, INT_MAX), packRgb(255, 255, 255));
    EXPECT_EQ(scaleColourValueDown(darkRed, 0), 0);
}

}  // namespace
}  // namespace lumvex
