#pragma once

#include "ooxml/package.h"
#include "xlsx/sheet_pictures.h"
#include "xlsx/workbook.h"

// The parts that tie a spreadsheet's package together.

namespace lumvex {

void writeSpreadsheetPackageRels(COgXmlPackage& package);
/// The application's and the core properties.
void writeDocProps(COgXmlPackage& package, const CWorkbook& workbook);
void writeWorkbookPart(COgXmlPackage& package, const CWorkbook& workbook);
void writeWorkbookRels(COgXmlPackage& package, const CWorkbook& workbook);
void writeContentTypes(COgXmlPackage& package, const CWorkbook& workbook, const CXlsxRelItemList& pictures);

}  // namespace lumvex
