#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lumvex {

constexpr int kPointsPerInch = 72;
constexpr int kTwipsPerPoint = 20;
constexpr int kTwipsPerInch = 1440;
constexpr int kEmuPerInch = 914400;
constexpr int kDefaultScreenDpi = 96;

/// Drops the fraction. A value beyond the range of int gives the nearest int, and NaN gives 0.
/// Every conversion to int in this header ends the same way, so a divisor of 0 does no harm.
constexpr int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value != value ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// The int nearest to `value`.
constexpr int saturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// `value / divisor` plus one half, truncated: -2.5 gives -2.
int roundDiv(float value, int divisor);
int roundDivD(double value, int divisor);

/// Rounds halves away from zero: -2.5 gives -3.
int roundHalfAway(float value);
/// Moves `value` one half away from zero, so that truncating the result rounds it.
double roundHalfAwayD(double value);

/// `a * b / c`, narrowed to a float and rounded with halves away from zero.
int mulDivRound(int a, int b, int c);
/// The same, but the product is narrowed to a float before the division as well.
int mulDivRoundFloat(int a, int b, int c);
/// `roundHalfAwayD(a * b / c)`, for the caller to truncate.
double mulDivRoundF(double a, double b, double c);

/// A font size in points as a whole number of units, `units` of them to `perPoints` points: `(size, 2)` gives half
/// points, `(size, 100)` hundredths and `(size, dpi, 72)` pixels. The fraction of a unit is dropped, but only once the
/// size is rounded to a hundredth of a point, so that a size that a file states a hair short, 9.997 for 10, keeps its
/// unit: 9.997 and 10.4 points are both 20 half points.
int fontSizeInUnits(double points, double units, double perPoints = 1);

/// The value of a 16.16 fixed-point number.
double fixedToDouble(int fixed);

int twipsToPixels(int twips, int zoomPercent, int dpi);
/// As `twipsToPixels`, but drops the fraction when `truncate` is set.
int twipsToPixelsEx(int twips, int zoomPercent, bool truncate, int dpi);
int pixelsToTwips(int pixels, int zoomPercent, int dpi);
/// Truncates.
int cmToTwips(double centimeters);

/// The rounded product of the low 16 bits of `a` and `b`, over 7200 or 14400.
int scaleBy7200(int a, int b);
int scaleBy14400(int a, int b);

int defaultScreenDpiX();
int defaultScreenDpiY();

/// The process-wide device resolution, 0 until it is set.
void setScreenDpi(int horizontal, int vertical);
int screenDpiX();
int screenDpiY();
/// The resolution along an axis of a rotated page. Every rotation but 0 and 180 degrees exchanges the axes.
int screenDpiAlongX(int rotation);
int screenDpiAlongY(int rotation);

}  // namespace lumvex
