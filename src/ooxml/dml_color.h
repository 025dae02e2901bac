#pragma once

#include <optional>
#include <string_view>

#include "ooxml/dml_paint.h"
#include "ooxml/xml_element.h"

namespace lumvex {

/// What is done to a scheme colour, in thousandths of a percent.
struct ColorTone {
    std::optional<int> tint{};
    std::optional<int> shade{};
    std::optional<int> satMod{};
};

/// A colour of the theme, such as "accent1".
struct SchemeColor {
    std::string_view name{};
    ColorTone tone{};
};

/// `rgb` gives the six digits RRGGBB, as a text or as a `Hex`.
void addSrgbColor(COgXmlElement& parent, const XmlValue& rgb, std::optional<int> alpha = {});
/// Returns the colour's element, which can take further transforms.
COgXmlElement& addSchemeColor(COgXmlElement& parent, const SchemeColor& color);
/// Writes an RGB or a scheme colour, and nothing for the other kinds.
void writeColor(COgXmlElement& parent, const COgDMLColor& color);

/// Writes "a:solidFill", or "a:noFill" when `rgb` is absent.
void writeSolidFill(COgXmlElement& parent, const XmlValue& rgb, std::optional<int> alpha = {});
void writeSolidFill(COgXmlElement& parent, const SchemeColor& color);

}  // namespace lumvex
