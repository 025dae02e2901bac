/*
 * Converts a paint through MuPDF to device RGB and forces the result into 0..1.
 */
#include "pdf/color.h"

#include <algorithm>
#include <array>

#include "pdf/error.h"

namespace lumvex {
namespace {

/// Not a number becomes 0.
float clampToUnit(float value) {
    // Comparing a NaN gives false, so it takes the same way as a negative value.
    return value > 0 ? std::min(value, 1.0f) : 0;
}

}  // namespace

RgbaColor toRgba(fz_context* context, fz_colorspace* colorspace, const float* color, float alpha,
                 fz_color_params params) {
    // Starts as zeros, which remain as black when nothing is converted.
    std::array<float, FZ_MAX_COLORS> rgb{};
    if (colorspace && color)
        callPdf(context, fz_convert_color, colorspace, color, fz_device_rgb(context), rgb.data(), nullptr, params);
    return {clampToUnit(rgb[0]), clampToUnit(rgb[1]), clampToUnit(rgb[2]), clampToUnit(alpha)};
}

}  // namespace lumvex
