#pragma once

#include "ooxml/package.h"
#include "xlsx/rel_item_list.h"
#include "xlsx/workbook.h"

// The parts that tie a spreadsheet's package together.

namespace lumvex::xlsx {

void writePackageRels(COgXmlPackage& package);
/// The application's and the core properties.
void writeDocProps(COgXmlPackage& package, const CWorkbook& workbook);
void writeWorkbookPart(COgXmlPackage& package, const CWorkbook& workbook);
void writeWorkbookRels(COgXmlPackage& package, const CWorkbook& workbook);
void writeContentTypes(COgXmlPackage& package, const CWorkbook& workbook, const CXlsxRelItemList& relItems);

}  // namespace lumvex::xlsx
