#pragma once

#include <QStringView>
#include <optional>

#include "base/css_font.h"

namespace lumvex {

/// The kind of face of a well-known family, by the longest known family that the name begins with, whatever the
/// case and the spaces: "CenturyGothic" and "Century Gothic" are sans-serif, "Century Schoolbook" serif,
/// "HelveticaNeueLTStd" sans-serif and "DejaVu Sans Mono" monospace. Nothing for a family that is not known.
std::optional<GenericFamily> knownGenericFamily(QStringView family);

}  // namespace lumvex
