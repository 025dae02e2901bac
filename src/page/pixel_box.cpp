#include "page/pixel_box.h"

#include <cmath>

namespace lumvex {

int roundToPixel(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value + 0.5, -kMaxPixel, kMaxPixel));
}

int pixelsFromPoints(float points, float dpi) {
    constexpr double kPointsPerInch = 72;
    return roundToPixel(double{points} * dpi / kPointsPerInch);
}

}  // namespace lumvex
