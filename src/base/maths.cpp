#include "base/maths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace lumvex {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = kPi / 2;
constexpr double kTwoPi = kPi * 2;
constexpr double kDegreesPerHalfTurn = 180;

// The polynomials were fitted to these shortened constants.
constexpr double kShortHalfPi = 1.57079632679;
constexpr double kShortQuarterPi = 0.785398163397;
constexpr double kLn2 = 0.693147180559945;
constexpr double kSqrt10 = 3.16227766;

constexpr std::array kSine{0.00015148419, -0.00467376557, 0.07968967928, -0.64596371106, 1.57079631847};
constexpr std::array kArcSineNumerator{-0.6967457344735065, 10.152522233806463, -39.68886299754088, 57.20822787789173,
                                       -27.368494524164255};
constexpr std::array kArcSineDenominator{-23.823859153670238, 150.95270841030606, -381.8630336175015,
                                         417.14430248260413, -164.2109671449856};
constexpr std::array kArcTangent{-0.004054058,  0.0218612286, -0.0559098861, 0.0964200441,
                                 -0.1390853351, 0.1994653599, -0.3332985605, 0.9999993329};
constexpr std::array kLogarithm{0.2376245609, 0.28525381498, 0.4000059794795, 0.666666635059382, 2.000000000046727};
constexpr std::array kDecimalLogarithm{0.191337714, 0.094376476, 0.177522071, 0.289335524, 0.868591718};

double horner(double leading, double x, std::span<const double> coefficients) {
    return std::accumulate(coefficients.begin(), coefficients.end(), leading,
                           [x](double sum, double coefficient) { return sum * x + coefficient; });
}

/// A polynomial with odd powers only.
double oddSeries(double x, std::span<const double> coefficients) {
    return x * polyEval(x * x, coefficients);
}

bool isInteger(double x) {
    return x == baseFloor(x);
}

}  // namespace

double degToRad(double degrees) {
    return degrees * kPi / kDegreesPerHalfTurn;
}

double radToDeg(double radians) {
    return radians * kDegreesPerHalfTurn / kPi;
}

int wrapAngle(int angle) {
    return angle > kFullTurn || angle < -kFullTurn ? angle % kFullTurn : angle;
}

double baseSin(double radians) {
    if (!std::isfinite(radians))
        return 0;
    double x = std::fmod(radians, kTwoPi);
    if (x < -kHalfPi)
        x += kTwoPi;
    else if (x > kPi + kHalfPi)
        x -= kTwoPi;
    return x > kHalfPi ? -oddSeries((x - kPi) / kShortHalfPi, kSine) : oddSeries(x / kShortHalfPi, kSine);
}

double baseCos(double radians) {
    return baseSin(radians + kHalfPi);
}

double baseTan(double radians) {
    return std::isfinite(radians) ? baseSin(radians) / baseCos(radians) : 0;
}

double arcSinCos(double x, bool cosine) {
    const double size = baseFabs(x);
    if (!(size <= 1))
        return 0;

    // Towards 1 the series is applied to the half angle, and gives the distance from a right angle.
    const bool large = size > 0.5;
    const double square = large ? 0.5 - 0.5 * size : size * size;
    const double a = large ? -2 * baseSqrt(square) : size;
    const double series = a + a * square * polyEval(square, kArcSineNumerator) / polyEval1(square, kArcSineDenominator);

    if (!cosine)
        return std::copysign(large ? series + kHalfPi : series, x);
    if (large)
        return x < 0 ? series + kPi : -series;
    return x < 0 ? kHalfPi + series : kHalfPi - series;
}

double baseAsin(double x) {
    return arcSinCos(x, false);
}

double baseAcos(double x) {
    return arcSinCos(x, true);
}

double baseAtan(double x) {
    if (x == 0 || isNanValue(x))
        return 0;
    const double size = std::min(baseFabs(x), kMaxNum);
    const double angle = kShortQuarterPi + oddSeries((size - 1) / (size + 1), kArcTangent);
    return x < 0 ? -angle : angle;
}

double baseAtan2(double y, double x) {
    const auto dwarfs = [](double large, double small) { return baseFabs(large) - baseFabs(small) == baseFabs(large); };
    if ((x == 0 && y == 0) || isNanValue(x) || isNanValue(y))
        return 0;
    if (dwarfs(y, x))
        return std::copysign(kHalfPi, y);
    const double angle = dwarfs(x, y) ? 0 : baseAtan(y / x);
    if (x > 0)
        return angle;
    return y < 0 ? angle - kPi : angle + kPi;
}

double baseLog(double x) {
    if (!(x > 0))
        return 0;
    if (std::isinf(x))
        return x;
    const auto [mantissa, exponent] = baseFrexp(x);
    if (mantissa == 0.5)
        return (exponent - 1) * kLn2;
    const double centered = mantissa * std::numbers::sqrt2;
    return (exponent - 0.5) * kLn2 + oddSeries((centered - 1) / (centered + 1), kLogarithm);
}

double baseLog10(double x) {
    if (!(x > 0))
        return 0;
    if (std::isinf(x))
        return x;
    int exponent = 0;
    for (; x < 1; x *= 10)
        --exponent;
    for (; x > 10; x *= 0.1)
        ++exponent;
    return exponent + oddSeries((x - kSqrt10) / (x + kSqrt10), kDecimalLogarithm) + 0.5;
}

double baseExp(double x) {
    if (isNanValue(x))
        return 0;
    // With alternating signs the terms of the series would cancel each other's digits.
    if (x < 0)
        return 1 / baseExp(-x);
    double sum = 1;
    double term = x;
    for (int k = 2; sum + term != sum; ++k) {
        sum += term;
        term *= x / k;
    }
    return sum;
}

double baseSqrt(double x) {
    if (!(x > 0))
        return 0;
    // After its first step Newton's method only falls, until it has arrived.
    const auto improve = [x](double root) { return (root + x / root) * 0.5; };
    double root = improve(2);
    for (double next = improve(root); next < root; next = improve(root))
        root = next;
    return root;
}

double basePow(double x, double y) {
    if (y == 0 || x == 1)
        return 1;
    if (y == 1)
        return x;
    if (isNanValue(x) || isNanValue(y))
        return 0;
    if (x == 0)
        return y < 0 ? kMaxNum : 0;
    if (baseFabs(x) >= kMaxNum) {
        const bool negative = x < 0 && isInteger(y) && !isInteger(y / 2);
        return y < 0 ? 0 : negative ? -kMaxNum : kMaxNum;
    }
    return x < 0 && !isInteger(y) ? 0 : std::clamp(std::pow(x, y), -kMaxNum, kMaxNum);
}

double baseIntPow(double x, int n) {
    double product = 1;
    for (; n > 0; n /= 2, x *= x) {
        if (n % 2 != 0)
            product *= x;
    }
    return product;
}

BinaryParts baseFrexp(double x) {
    BinaryParts parts;
    parts.mantissa = std::frexp(x, &parts.exponent);
    return parts;
}

double baseLdexp(double x, int n) {
    return std::ldexp(x, n);
}

DecimalParts baseModf(double x) {
    DecimalParts parts;
    parts.fraction = std::modf(x, &parts.integer);
    return parts;
}

double baseFabs(double x) {
    return std::fabs(x);
}

double baseFloor(double x) {
    return std::floor(x);
}

double baseCeil(double x) {
    return std::ceil(x);
}

double reduceToSixteenths(double x) {
    return baseLdexp(baseFloor(baseLdexp(x, 4)), -4);
}

bool isNanValue(double x) {
    return std::isnan(x);
}

double polyEval(double x, std::span<const double> coefficients) {
    return coefficients.empty() ? 0 : horner(coefficients.front(), x, coefficients.subspan(1));
}

double polyEval1(double x, std::span<const double> coefficients) {
    return horner(1, x, coefficients);
}

}  // namespace lumvex
