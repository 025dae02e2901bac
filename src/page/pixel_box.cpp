#include "page/pixel_box.h"

#include "base/units.h"

namespace lumvex {

int roundToPixel(double value) {
    return std::clamp(truncateToInt(value + 0.5), -kMaxPixel, kMaxPixel);
}

int pixelsFromPoints(float points, float dpi) {
    return roundToPixel(double{points} * dpi / kPointsPerInch);
}

}  // namespace lumvex
