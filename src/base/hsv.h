#pragma once

namespace lumvex {

// Colours here are 0x00BBGGRR, with red in the low byte.

constexpr int packRgb(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}

struct Hsv {
    static constexpr int kNoHue = -1;  ///< The hue of a grey.

    int hue = kNoHue;    ///< In degrees.
    int saturation = 0;  ///< 0 to 255.
    int value = 0;       ///< 0 to 255.

    bool operator==(const Hsv&) const = default;
};

Hsv rgbToHsv(int color);
int hsvToRgb(Hsv hsv);

/// Multiplies the value of a colour by a percentage; what would go beyond full brightness is taken from its saturation.
/// A percentage below 1 gives black.
int scaleColourValueUp(int color, int percent);
/// Divides it by a percentage. One below 1 gives black.
int scaleColourValueDown(int color, int percent);

}  // namespace lumvex
