#pragma once

#include <cstdint>
#include <string>

#include "model/font_info.h"

namespace lumvex::epub {

/// A reader's default font is 16 pixels high, so at this size each point of a page becomes one pixel.
constexpr double kBodyFontSize = 16;

/// A length in points as ems of a font of that size: "0.750000em" for 12 points.
std::string toEms(double points, double fontSize = kBodyFontSize);

/// Many readers lay a page out in 64ths of a pixel and cut each length down to one: the heights that stack down a page
/// keep to whole ones, in points, or a page of table rows would rise by a point and more.
inline constexpr double kFlowStep = 1.0 / 64;

/// `points` as ems, to the nearest `kFlowStep` and rounded up to the decimals written, since a figure a hair short
/// would lose a step.
std::string toFlowEms(double points);

/// The strut that opens a paragraph, whose baseline then lies `baseline` points below the paragraph's top whatever the
/// reader's fonts: once the style sheet has lifted the paragraph by 16 points, its line begins that far above the top,
/// further than any text without a line height reaches.
std::string strutStyle(double baseline);

/// The letter spacing that keeps the pitch `text` had where the reader's faces have a known one (a monospaced or an
/// East Asian run that took `width` points), or nothing.
std::string letterSpacingDeclaration(double width, const QString& text, const CFontInfo& font);

/// "white-space:pre;" for a run's text whose spaces a reader would otherwise lose, and nothing for another: two or
/// more in a row between words, as between the cells of a row in one run, print as one, and the single space that
/// opens a run that `follows` the one before it without a gap is dropped at the start of its box, which would join
/// their words.
std::string whiteSpaceDeclaration(const QString& text, bool follows);

/// "display:inline-block;min-width:…;" for a run whose box takes at least `width` points in its font of `fontSize`, so
/// that a narrower face of the reader does not draw the text after it away from where it stood; a wider face still
/// pushes that text on rather than over it.
std::string minWidthDeclaration(double width, double fontSize);

/// "#RRGGBB" for 0xAARRGGBB.
std::string toCssColor(std::uint32_t argb);

/// The declarations for a font's style, family, size and colour. The family list ends in a generic one, which a reader
/// shows where it lacks the font.
std::string fontDeclarations(const CFontInfo& font);

}  // namespace lumvex::epub
