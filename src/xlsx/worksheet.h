#pragma once

#include <string>

#include "base/job_state.h"
#include "ooxml/package.h"
#include "xlsx/workbook.h"

namespace lumvex {

/// Streams every sheet row by row, and moves the job's progress through `progress`. A cancel fails the package.
void writeSheets(COgXmlPackage& package, const CWorkbook& workbook, ProgressWindow progress);

/// "A1" for row 0 and column 0.
std::string cellReference(int row, int column);

}  // namespace lumvex
