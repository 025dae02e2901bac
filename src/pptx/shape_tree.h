#pragma once

#include <string_view>

#include "ooxml/xml_element.h"

namespace lumvex::pptx {

/// The id of the group that a shape tree itself is.
constexpr int kShapeTreeId = 1;

void writeCNvPr(COgXmlElement& parent, int id, std::string_view name);

/// Appends a shape tree that awaits its shapes to a "p:cSld", and returns it.
COgXmlElement& addShapeTree(COgXmlElement& commonSlideData);

/// Makes a slide or a layout take its colours from the master.
void writeColorMapOverride(COgXmlElement& root);

}  // namespace lumvex::pptx
