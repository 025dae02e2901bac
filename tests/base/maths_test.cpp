/*
 * Compares the program's own maths functions with those of the standard library, then pins down
 * the results where the two part. One table drives both the accuracy test and the test with
 * extreme input, so a function added to it is covered by both. Out of their domain these functions
 * return ordinary numbers and not NaN, and powers use kMaxNum in the place of infinity.
 */
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "base/maths.h"

namespace lumvex {
namespace {

using Function = double (*)(double);

const struct {
    const char* name;
    Function ours;
    // The pointer type selects the double overload of std::sin and its like, which are overloaded
    // in <cmath>.
    Function reference;
    double from;
    double to;
    // An absolute error for results up to 1 in size and a relative one beyond, because exp(700) is
    // near 1e304 and no fixed error would suit it.
    double tolerance;
} kFunctions[] = {
    {"sin", baseSin, std::sin, -20, 20, 1e-8},    {"cos", baseCos, std::cos, -20, 20, 1e-8},
    {"tan", baseTan, std::tan, -1.4, 1.4, 1e-7},  {"asin", baseAsin, std::asin, -1, 1, 1e-14},
    {"acos", baseAcos, std::acos, -1, 1, 1e-14},  {"atan", baseAtan, std::atan, -30, 30, 1e-7},
    {"log", baseLog, std::log, 1e-3, 50, 1e-11},  {"log10", baseLog10, std::log10, 1e-3, 5000, 2e-7},
    {"sqrt", baseSqrt, std::sqrt, 0, 1e6, 1e-15}, {"exp", baseExp, std::exp, -700, 700, 1e-13},
};

TEST(Maths, FollowsTheStandardFunctions) {
    constexpr int kSteps = 500;
    for (const auto& function : kFunctions) {
        for (int step = 0; step <= kSteps; ++step) {
            // std::lerp returns its end points exactly at 0 and 1, so asin and acos are tried at
            // -1 and 1 but never slightly outside, where the reference would give NaN.
            const double x = std::lerp(function.from, function.to, static_cast<double>(step) / kSteps);
            const double expected = function.reference(x);
            ASSERT_NEAR(function.ours(x), expected, function.tolerance * std::max(1.0, std::abs(expected)))
                << function.name << ' ' << x;
        }
    }
    for (const double y : {-2.0, 0.0, 1.0}) {
        for (const double x : {-1.0, 0.0, 3.0})
            EXPECT_NEAR(baseAtan2(y, x), std::atan2(y, x), 1e-7) << y << ' ' << x;
    }
}

TEST(Maths, EveryFunctionEndsWithANumberForEveryInput) {
    for (const auto& function : kFunctions) {
        // 5e-324 is the smallest positive double, and -4 lies outside the domain of log, sqrt,
        // asin and acos.
        for (const double x : {HUGE_VAL, -HUGE_VAL, std::nan(""), 1e300, -1e300, 5e-324, -4.0})
            EXPECT_FALSE(std::isnan(function.ours(x))) << function.name << ' ' << x;
    }
    EXPECT_EQ(baseExp(-1000), 0);
    EXPECT_EQ(baseSqrt(-4), 0);
    EXPECT_EQ(baseLog(0), 0);
    EXPECT_EQ(baseAcos(-2), 0);
}

TEST(Maths, PowersHaveTheirSpecialResults) {
    const struct {
        double x, y, power;
    } cases[] = {{2, 10, 1024},
                 {2, -1, 0.5},
                 {-2, 3, -8},
                 {9, 0.5, 3},
                 {0, 0, 1},
                 {-8, 1.0 / 3, 0},
                 {0, -1, kMaxNum},
                 {10, 400.5, kMaxNum},
                 {-10, 401, -kMaxNum},
                 {-2, kMaxNum, kMaxNum},
                 {0.5, kMaxNum, 0},
                 {0.5, -kMaxNum, kMaxNum},
                 {kMaxNum, 0.5, kMaxNum},
                 {kMaxNum, -0.5, 0},
                 {-kMaxNum, 3, -kMaxNum},
                 {-kMaxNum, 0.5, kMaxNum}};
    // An overflow keeps its sign: 10 to 400.5 gives kMaxNum, and -10 to the odd power 401 gives
    // -kMaxNum. A negative base with a fractional power gives 0, as for -8, but a base of -kMaxNum
    // gives kMaxNum.
    for (const auto& [x, y, power] : cases)
        EXPECT_EQ(basePow(x, y), power) << x << ' ' << y;
    EXPECT_EQ(baseIntPow(3, 5), 243);
    EXPECT_EQ(baseIntPow(3, 0), 1);
}

TEST(Maths, AnglesWrapBeyondOneTurn) {
    // A turn is 5760 units, and exactly one turn stays as it is while two become 0. The sign is
    // kept: INT_MIN is -(372827 * 5760 + 128), hence -128.
    for (const auto& [angle, wrapped] : {std::pair{5761, 1}, {11520, 0}, {5760, 5760}, {-5761, -1}, {INT_MIN, -128}})
        EXPECT_EQ(wrapAngle(angle), wrapped);
}

}  // namespace
}  // namespace lumvex
