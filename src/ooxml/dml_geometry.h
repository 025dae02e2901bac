#pragma once

#include "ooxml/dml_shape_properties.h"
#include "ooxml/xml_element.h"

namespace lumvex {

/// Writes the rotation, the flips and the bounds under `name`; for a group also the bounds of its children.
void writeTransform(COgXmlElement& parent, const COgDMLShapeProperties& properties, bool isGroup = false,
                    std::string_view name = "a:xfrm");

/// Writes the preset geometry that `properties` holds, with the adjust values that belong to it.
void writePresetGeometry(COgXmlElement& parent, const COgDMLShapeProperties& properties);

/// Writes a custom geometry from its prepared elements, or the default one.
void writeCustomGeometry(COgXmlElement& parent, const COgDMLCustomGeometry& geometry);

/// Writes a custom geometry that consists of these paths.
void writePathGeometry(COgXmlElement& parent, const std::vector<COgDMLShapePath>& paths);

}  // namespace lumvex
