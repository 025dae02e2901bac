/*
 * Converts between twips, pixels, points and centimeters, and holds the process-wide screen
 * resolution. Products are formed in extended precision, so multiplying two ints cannot overflow
 * int, and the results then pass through a few shared rounding helpers. The helpers differ in how
 * they treat halves and in where they narrow to float, so they are not interchangeable. The
 * resolution has to be set before the screen getters give anything but 0.
 */
#include "base/units.h"

#include <atomic>
#include <cmath>

namespace lumvex {
namespace {

using Extended = long double;

constexpr int kPercent = 100;
constexpr double kHundredthsPerPoint = 100;
// Carries the percent of the zoom in the divisor, so that a zoomed conversion needs a single
// division.
constexpr int kZoomedTwipsPerInch = kTwipsPerInch * kPercent;

std::atomic<int> horizontalDpi;
std::atomic<int> verticalDpi;

// Truncating first keeps a value just below a whole number from being rounded up on its way through a double.
int truncateExtended(Extended value) {
    return truncateToInt(static_cast<double>(std::trunc(value)));
}

int roundQuotient(Extended value, Extended divisor) {
    // Adds the half as 5 tenths: 7 / 2 becomes (35 + 5) / 10 = 4. The half is added for negative
    // values too, which is why -2.5 moves up to -2.
    return truncateExtended((value * 10 / divisor + 5) / 10);
}

int scaleLowWords(int a, int b, int divisor) {
    // Only the low 16 bits count, unsigned: -1 enters the product as 65535.
    const Extended product = Extended{1} * static_cast<std::uint16_t>(a) * static_cast<std::uint16_t>(b);
    return roundDiv(static_cast<float>(product), divisor);
}

bool keepsAxes(int rotation) {
    return rotation == 0 || rotation == 180;
}

}  // namespace

int roundDiv(float value, int divisor) {
    return roundQuotient(value, divisor);
}

int roundDivD(double value, int divisor) {
    return roundQuotient(value, divisor);
}

int roundHalfAway(float value) {
    return truncateToInt(roundHalfAwayD(value));
}

double roundHalfAwayD(double value) {
    // Zero takes the second branch and gives -0.5, which still truncates to 0.
    return value > 0 ? value + 0.5 : value - 0.5;
}

int mulDivRound(int a, int b, int c) {
    return roundHalfAway(static_cast<float>(static_cast<Extended>(a) * b / c));
}

int mulDivRoundFloat(int a, int b, int c) {
    // Floats hold 24 significant bits, so a product above 16777216 may lose its low bits here,
    // before the division.
    const auto product = static_cast<float>(static_cast<Extended>(a) * b);
    return roundHalfAway(static_cast<float>(static_cast<Extended>(product) / c));
}

double mulDivRoundF(double a, double b, double c) {
    return roundHalfAwayD(static_cast<double>(static_cast<Extended>(a) * b / c));
}

int fontSizeInUnits(double points, double units, double perPoints) {
    // Whole hundredths times whole units are exact, so only a true fraction of a unit is dropped.
    const double hundredths = std::round(points * kHundredthsPerPoint);
    // With 96 units to 72 points, 10 points give 1000 * 96 / 7200 = 13.33, hence 13.
    return truncateToInt(hundredths * units / (perPoints * kHundredthsPerPoint));
}

double fixedToDouble(int fixed) {
    constexpr double kFixedOne = 65536;
    return fixed / kFixedOne;
}

int twipsToPixels(int twips, int zoomPercent, int dpi) {
    return twipsToPixelsEx(twips, zoomPercent, false, dpi);
}

int twipsToPixelsEx(int twips, int zoomPercent, bool truncate, int dpi) {
    // 1440 twips at 150 percent and 96 dpi give 1440 * 96 * 150 / 144000 = 144 pixels.
    const Extended product = static_cast<Extended>(twips) * dpi * zoomPercent;
    return truncate ? truncateExtended(product / kZoomedTwipsPerInch)
                    : roundDiv(static_cast<float>(product), kZoomedTwipsPerInch);
}

int pixelsToTwips(int pixels, int zoomPercent, int dpi) {
    const auto product = static_cast<float>(static_cast<Extended>(pixels) * kZoomedTwipsPerInch);
    return roundQuotient(product, static_cast<Extended>(zoomPercent) * dpi);
}

int cmToTwips(double centimeters) {
    constexpr int kCentimetersPerHundredInches = 254;
    // One centimeter is 144000 / 254 = 566.9, hence 566 twips.
    return truncateToInt(centimeters * (kTwipsPerInch * 100) / kCentimetersPerHundredInches);
}

int scaleBy7200(int a, int b) {
    return scaleLowWords(a, b, 7200);
}

int scaleBy14400(int a, int b) {
    return scaleLowWords(a, b, 14400);
}

int defaultScreenDpiX() {
    return kDefaultScreenDpi;
}

int defaultScreenDpiY() {
    return kDefaultScreenDpi;
}

void setScreenDpi(int horizontal, int vertical) {
    horizontalDpi = horizontal;
    verticalDpi = vertical;
}

int screenDpiX() {
    return horizontalDpi;
}

int screenDpiY() {
    return verticalDpi;
}

int screenDpiAlongX(int rotation) {
    // With 96 dpi across and 120 down, a rotation of 90 gives 120 here.
    return keepsAxes(rotation) ? screenDpiX() : screenDpiY();
}

int screenDpiAlongY(int rotation) {
    return keepsAxes(rotation) ? screenDpiY() : screenDpiX();
}

}  // namespace lumvex
