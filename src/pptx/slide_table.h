#pragma once

#include "model/table_model.h"
#include "ooxml/dml_units.h"
#include "ooxml/xml_element.h"

namespace lumvex::pptx {

/// Appends a table to a shape tree, in a frame of size `extent` at the slide's origin.
/// False when a cell names a style, a border or a fill that the table does not have.
[[nodiscard]] bool writeTableGraphicFrame(COgXmlElement& tree, const CTableModel& table, int shapeId, EmuSize extent);

}  // namespace lumvex::pptx
