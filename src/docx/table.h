#pragma once

#include <functional>

#include "model/table_model.h"
#include "ooxml/xml_element.h"

namespace lumvex::docx {

/// Adds runs to a paragraph ahead of its text.
using LeadingRuns = std::function<void(COgXmlElement& paragraph)>;

/// Appends `table` to `parent` as a table of fixed layout whose cells draw their own borders. `leadingRuns`
/// is called for the paragraph of the first cell. A table without cells, which the format forbids, is left out; one
/// with more columns than Word allows gives up its narrowest.
void writeTable(COgXmlElement& parent, const CTableModel& table, const LeadingRuns& leadingRuns);

}  // namespace lumvex::docx
