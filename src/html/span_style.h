#pragma once

#include <QString>
#include <string>

#include "base/css_font.h"
#include "page/text_line.h"

namespace lumvex {

/// The rule that a page holding runs styled by `spanStyle` needs in its head: it opens every run with a strut.
constexpr const char* kRunStyleSheet =
    R"(div span:before, div a:before { content: ""; display: inline-block; height: 1em })";

/// The CSS declarations that place and style `span`, whose box is in pixels at `dpi`. Its baseline lands
/// `span.ascent` below the top of its box, in any font, once the page holds `kRunStyleSheet`. A run of spaces in it
/// keeps its spaces.
std::string spanStyle(const TextSpan& span, float dpi);

}  // namespace lumvex
