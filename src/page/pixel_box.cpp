/*
 * Converts between points, pixels and twips in double precision, and passes each result through
 * one function that rounds and clamps it.
 */
#include "page/pixel_box.h"

#include "base/units.h"

namespace lumvex {

// Halves go upwards: 2.5 gives 3, but -2.5 gives -2.
int roundToPixel(double value) {
    return std::clamp(truncateToInt(value + 0.5), -kMaxPixel, kMaxPixel);
}

int pixelsFromPoints(float points, float dpi) {
    return roundToPixel(double{points} * dpi / kPointsPerInch);
}

int pointsFromPixels(int pixels, float dpi) {
    return roundToPixel(static_cast<double>(pixels) * kPointsPerInch / dpi);
}

int twipsFromPixels(int pixels, float dpi) {
    return roundToPixel(static_cast<double>(pixels) * kTwipsPerInch / dpi);
}

}  // namespace lumvex
