#pragma once

#include <QString>
#include <string>

#include "page/text_line.h"

namespace lumvex {

/// The CSS declarations that place and style `span`, whose box is in pixels at `dpi`.
std::string spanStyle(const TextSpan& span, float dpi);

/// `name` as a CSS font family. A name that CSS reads as it stands is kept, any other is quoted and escaped, and an
/// empty one becomes a generic family. So no name can add a declaration or void the one it is in.
std::string cssFontFamily(const QString& name);

}  // namespace lumvex
