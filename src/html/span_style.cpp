#include "html/span_style.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/units.h"

namespace lumvex {
namespace {

constexpr double kLargestPixels = 1e6;     // a size beyond any page, at which a broken one stops
constexpr double kSmallestSpacing = 0.01;  // in pixels; what is written with fewer digits

/// A font size in pixels, to a hundredth, between 0 and `kLargestPixels`; 0 for what is no positive number.
double pixelSize(float points, float dpi) {
    const double pixels = points * dpi / kPointsPerInch;
    return pixels > 0 ? std::round(std::min(pixels, kLargestPixels) * 100) / 100 : 0;
}

/// A length to a hundredth of a pixel, without trailing zeros: "16.8", "20", "-3.5".
std::string cssPixels(double pixels) {
    std::string text = formatFixed(std::round(pixels * 100) / 100, 2);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace

std::string spanStyle(const TextSpan& span, float dpi) {
    const auto color = static_cast<std::uint32_t>(span.red << 16 | span.green << 8 | span.blue);
    const double size = pixelSize(span.fontSize, dpi);

    // The run's text has no line height, and the strut that the page's style sheet puts before it is one em high,
    // so the run's line starts one em above the baseline and the baseline lands on the PDF's whatever the ascent of
    // the font that the browser finds.
    const int baseline = span.box.top + span.ascent;
    std::string style = "position:absolute; top:" + cssPixels(baseline - size) +
                        "px; left:" + intToString(span.box.left) + "px; color:#" + formatHex(color, 6) + "; font:";
    if (span.italic)
        style += "italic ";
    if (span.smallCaps)
        style += "small-caps ";
    if (span.bold)
        style += "bold ";
    style += cssPixels(size) + "px/0 " + cssFontFamilies(span.fontName, span.generic);
    // Sideways text comes back upright, at the width its letters take.
    const double spacing = span.runsSideways() ? 0
                                               : letterSpacingFor(span.box.width(), span.text, size,
                                                                  span.generic == GenericFamily::Monospace);
    if (std::abs(spacing) >= kSmallestSpacing)
        style += "; letter-spacing:" + cssPixels(spacing) + "px";
    if (span.underline)
        style += "; text-decoration:underline";
    // A reader would print each run of spaces as one, and so a row of cells in one span would close up.
    if (span.text.contains(QLatin1String("  ")))
        style += "; white-space:pre";
    return style;
}

}  // namespace lumvex
