#pragma once

#include "ooxml/package.h"
#include "xlsx/workbook.h"

namespace lumvex::xlsx {

/// Writes the fonts, fills, borders and cell formats, each at its index in the workbook's pools.
void writeStyles(COgXmlPackage& package, const CWorkbook& workbook);

}  // namespace lumvex::xlsx
