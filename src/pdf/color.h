#pragma once

#include <cstdint>

#include <mupdf/fitz.h>

namespace lumvex {

/// A colour in DeviceRGB with its opacity. Every component lies in 0..1.
struct RgbaColor {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    bool operator==(const RgbaColor&) const = default;
};

/// The paint of a device call. Without a colour space it is black. Throws `PdfError`.
RgbaColor toRgba(fz_context* context, fz_colorspace* colorspace, const float* color, float alpha,
                 fz_color_params params);

/// A component of an `RgbaColor` as the nearest of 0..255.
inline uint8_t toColorByte(float component) {
    return static_cast<uint8_t>(component * 255 + 0.5f);
}

}  // namespace lumvex
