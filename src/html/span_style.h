#pragma once

#include <QString>
#include <string>

#include "base/css_font.h"
#include "page/text_line.h"

namespace lumvex {

/// The CSS declarations that place and style `span`, whose box is in pixels at `dpi`.
std::string spanStyle(const TextSpan& span, float dpi);

}  // namespace lumvex
