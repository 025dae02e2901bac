/*
 * Turns point lengths, colours, fonts and run text into pieces of inline CSS. The length and
 * colour functions return bare values; the others return whole declarations, each closed by a
 * semicolon, or an empty string, so callers can join them freely. Nearly all lengths pass through
 * `toEms`.
 */
#include "epub/css.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "base/css_font.h"
#include "base/number_text.h"
#include "ooxml/dml_units.h"

namespace lumvex::epub {

namespace {
constexpr double kPrintedUnits = 1e6;      // the decimals that `formatFixed` prints
constexpr double kSmallestSpacing = 0.01;  // in points; a letter spacing below it changes nothing that shows
}  // namespace

// `fontSize` must not be zero, as nothing here guards the division.
std::string toEms(double points, double fontSize) {
    return formatFixed(points / fontSize) + "em";
}

std::string toFlowEms(double points) {
    const double stepped = std::round(points / kFlowStep) * kFlowStep;
    // For 10.01 points, the step gives 641/64 = 10.015625, or 0.6259765625em, which is written as
    // 0.625977em.
    return formatFixed(std::ceil(stepped / kBodyFontSize * kPrintedUnits) / kPrintedUnits) + "em";
}

std::string strutStyle(double baseline) {
    // A baseline more than 16 points above the top would give a negative height, hence the floor
    // of 0.
    return "display:inline-block;height:" + toEms(std::max(baseline + kBodyFontSize, 0.)) + ';';
}

std::string letterSpacingDeclaration(double width, const QString& text, const CFontInfo& font) {
    const double spacing = letterSpacingFor(width, text, font.size, font.generic == GenericFamily::Monospace);
    return std::abs(spacing) >= kSmallestSpacing ? "letter-spacing:" + toEms(spacing, font.size) + ';' : "";
}

std::string whiteSpaceDeclaration(const QString& text, bool follows) {
    static const QRegularExpression spacedWords(QStringLiteral("\\S  +\\S"));
    // Exactly one leading space counts here; two or more do not.
    const bool opensWithSpace = text.startsWith(' ') && !text.startsWith(QLatin1String("  "));
    return (follows && opensWithSpace) || text.contains(spacedWords) ? "white-space:pre;" : "";
}

std::string minWidthDeclaration(double width, double fontSize) {
    return "display:inline-block;min-width:" + toEms(width, fontSize) + ';';
}

std::string toCssColor(std::uint32_t argb) {
    return '#' + formatHex(argbToHex(argb).value, 6);
}

std::string fontDeclarations(const CFontInfo& font) {
    std::string style;
    if (font.flags.underline)
        style += "text-decoration:underline;";
    if (font.flags.italic)
        style += "font-style: italic;";
    if (font.flags.bold)
        style += "font-weight: bold;";
    style += "font-family:" + cssFontFamilies(font.name, font.generic) + ';';
    // Relative to the 16-point body, not to the font itself: 12 points give 0.75em.
    style += "font-size:" + toEms(font.size) + ';';
    style += "color:" + toCssColor(bgrToHex(font.color).value) + ';';
    return style;
}

}  // namespace lumvex::epub
