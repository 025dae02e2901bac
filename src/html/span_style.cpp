#include "html/span_style.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/units.h"

namespace lumvex {
namespace {

constexpr double kLargestPixels = 1e6;  // a size beyond any page, at which a broken one stops

/// A length to a hundredth of a pixel, without trailing zeros: "16.8", "20", and "0" for what is no positive number.
std::string cssPixels(double pixels) {
    const double hundredths = pixels > 0 ? std::round(std::min(pixels, kLargestPixels) * 100) : 0;
    std::string text = formatFixed(hundredths / 100, 2);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

std::string spanStyle(const TextSpan& span, float dpi) {
    const auto color = static_cast<std::uint32_t>(span.red << 16 | span.green << 8 | span.blue);

    // The box is trimmed to the text's top and its baseline, and then lifted by its own height, so the baseline lands
    // on the PDF's whatever the ascent of the font that the browser finds.
    std::string style = "position:absolute; top:" + intToString(span.box.top + span.ascent) +
                        "px; left:" + intToString(span.box.left) + "px; color:#" + formatHex(color, 6) + "; font:";
    if (span.italic)
        style += "italic ";
    if (span.smallCaps)
        style += "small-caps ";
    if (span.bold)
        style += "bold ";
    style += cssPixels(span.fontSize * dpi / kPointsPerInch) + "px " + cssFontFamilies(span.fontName, span.generic);
    if (span.underline)
        style += "; text-decoration:underline";
    return style + "; text-box:trim-both text alphabetic; transform:translateY(-100%)";
}

}  // namespace lumvex
