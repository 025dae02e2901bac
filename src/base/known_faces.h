#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "base/css_font.h"

namespace lumvex {

/// The kind of face of a well-known family, by the longest known family that the name begins with, whatever the
/// case and the spaces: "CenturyGothic" and "Century Gothic" are sans-serif, "Century Schoolbook" serif,
/// "HelveticaNeueLTStd" sans-serif and "DejaVu Sans Mono" monospace. Nothing for a family that is not known.
std::optional<GenericFamily> knownGenericFamily(QStringView family);

/// The common face whose widths the well-known family of `family` comes close to where that is not the common face of
/// its kind: "Times New Roman" for TeX's sans faces, which set as narrow as it. Null otherwise.
const char* knownCommonFamily(QStringView family);

/// The family of the width table whose widths `family` shares glyph for glyph, by the longest twin that the name
/// begins with, whatever the case and the spaces: "Times New Roman" for "NimbusRomNo9L" or "TeXGyreTermes", "Arial
/// Narrow" for "Liberation Sans Narrow". Empty for a family that is no such twin.
QString knownMetricTwin(QStringView family);

}  // namespace lumvex
