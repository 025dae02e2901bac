/*
 * Converts packed colours to hue, saturation and value and back in whole numbers, and scales their
 * brightness on top of that. Both scaling functions go through rgbToHsv, change the value and
 * return through hsvToRgb. Below 100 percent each hands over to the other with the reciprocal
 * percentage, so the arithmetic itself only meets percentages of 100 and up.
 */
#include "base/hsv.h"

#include <algorithm>
#include <cstdint>

namespace lumvex {
namespace {

constexpr int kFull = 255;
constexpr int kSectorDegrees = 60;
constexpr int kCircleDegrees = 360;
constexpr int kPercent = 100;

/// Rounds halves up. Neither number is negative.
int roundedQuotient(int dividend, int divisor) {
    return (2 * dividend + divisor) / (2 * divisor);
}

/// The hue of a colour whose strongest channel lies at `center` degrees, between the channels `before` and `after`.
int hueAround(int center, int before, int after, int range) {
    // Adding `range` keeps the dividend from going negative, and the 60 degrees taken off make up
    // for it. Red 255, green 128, blue 0 gives 383 * 60 / 255, rounded to 90, so the hue is 30.
    const int hue = center - kSectorDegrees + roundedQuotient((after - before + range) * kSectorDegrees, range);
    // With more blue than green the hue around red can fall below 0, which hsvToRgb would take for
    // a grey.
    return center == 0 && after < before ? hue + kCircleDegrees : hue;
}

}  // namespace

Hsv rgbToHsv(int color) {
    const int red = color & kFull;
    const int green = color >> 8 & kFull;
    const int blue = color >> 16 & kFull;
    const int value = std::max({red, green, blue});
    const int range = value - std::min({red, green, blue});
    // A grey keeps `kNoHue`; for black this also avoids a division by a zero value.
    if (range == 0)
        return {.value = value};

    Hsv hsv{.saturation = roundedQuotient(range * kFull, value), .value = value};
    if (value == red)
        hsv.hue = hueAround(0, blue, green, range);
    else if (value == green)
        hsv.hue = hueAround(2 * kSectorDegrees, red, blue, range);
    else
        hsv.hue = hueAround(4 * kSectorDegrees, green, red, range);
    return hsv;
}

int hsvToRgb(Hsv hsv) {
    const int saturation = std::clamp(hsv.saturation, 0, kFull);
    const int high = std::clamp(hsv.value, 0, kFull);
    if (saturation == 0 || hsv.hue < 0)
        return packRgb(high, high, high);

    // At full saturation and value, 30 degrees give 255 * 7650 / 15300 = 127.5, rounded to 128.
    const auto fadedBy = [&](int degrees) {
        return roundedQuotient(high * (kFull * kSectorDegrees - saturation * degrees), kFull * kSectorDegrees);
    };
    const int low = fadedBy(kSectorDegrees);
    const int falling = fadedBy(hsv.hue % kSectorDegrees);
    const int rising = fadedBy(kSectorDegrees - hsv.hue % kSectorDegrees);
    switch (hsv.hue % kCircleDegrees / kSectorDegrees) {
        case 0: return packRgb(high, rising, low);
        case 1: return packRgb(falling, high, low);
        case 2: return packRgb(low, high, rising);
        case 3: return packRgb(low, falling, high);
        case 4: return packRgb(rising, low, high);
        default: return packRgb(high, low, falling);
    }
}

int scaleColourValueUp(int color, int percent) {
    if (percent < 1)
        return 0;
    // The reciprocal is at least 101 here, so the other function never calls back.
    if (percent < kPercent)
        return scaleColourValueDown(color, kPercent * kPercent / percent);
    Hsv hsv = rgbToHsv(color);
    // A large percentage would overflow an int.
    const std::int64_t value = std::int64_t{hsv.value} * percent / kPercent;
    // Value 200 at 150 percent makes 300: the 45 beyond 255 come off the saturation, down to 0 at
    // the least.
    hsv.saturation -= static_cast<int>(std::clamp<std::int64_t>(value - kFull, 0, hsv.saturation));
    hsv.value = static_cast<int>(std::min<std::int64_t>(value, kFull));
    return hsvToRgb(hsv);
}

int scaleColourValueDown(int color, int percent) {
    if (percent < 1)
        return 0;
    if (percent < kPercent)
        return scaleColourValueUp(color, kPercent * kPercent / percent);
    Hsv hsv = rgbToHsv(color);
    hsv.value = hsv.value * kPercent / percent;
    return hsvToRgb(hsv);
}

}  // namespace lumvex
