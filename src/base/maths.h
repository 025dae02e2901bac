#pragma once

#include <span>

namespace lumvex {

// The trigonometric functions and the logarithms are short polynomials, good to about seven digits and the same on
// every platform. An argument outside a function's domain gives 0.

/// What a power gives when it overflows.
constexpr double kMaxNum = 1.7976931348623153e308;
/// A full turn in sixteenths of a degree.
constexpr int kFullTurn = 5760;

double degToRad(double degrees);
double radToDeg(double radians);
/// Brings an angle in sixteenths of a degree within one turn either way. A single full turn stays.
int wrapAngle(int angle);

double baseSin(double radians);
double baseCos(double radians);
double baseTan(double radians);
double arcSinCos(double x, bool cosine);
double baseAsin(double x);
double baseAcos(double x);
double baseAtan(double x);
/// The angle of the point (x, y), from -pi to pi.
double baseAtan2(double y, double x);

double baseLog(double x);
double baseLog10(double x);
double baseExp(double x);
double baseSqrt(double x);
/// An overflow, and 0 to a negative power, give `kMaxNum` with the sign of the true result.
double basePow(double x, double y);
/// `n` is not negative.
double baseIntPow(double x, int n);

struct BinaryParts {
    double mantissa = 0;  ///< At least 0.5 and below 1 in size, or 0.
    int exponent = 0;
};

struct DecimalParts {
    double integer = 0;
    double fraction = 0;  ///< With the sign of the number.
};

BinaryParts baseFrexp(double x);
/// `x` times 2 to the power `n`.
double baseLdexp(double x, int n);
DecimalParts baseModf(double x);
double baseFabs(double x);
double baseFloor(double x);
double baseCeil(double x);
/// Rounds down to a multiple of 1/16.
double reduceToSixteenths(double x);
bool isNanValue(double x);

/// The polynomial with these coefficients, the highest first.
double polyEval(double x, std::span<const double> coefficients);
/// The same with a further coefficient of 1 in front.
double polyEval1(double x, std::span<const double> coefficients);

}  // namespace lumvex
