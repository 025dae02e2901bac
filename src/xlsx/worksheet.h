#pragma once

#include <string>

#include "base/job_state.h"
#include "ooxml/package.h"
#include "xlsx/workbook.h"

namespace lumvex::xlsx {

/// Streams every sheet row by row, and moves the job's progress through `progress`. A cancel fails the package.
void writeSheets(COgXmlPackage& package, const CWorkbook& workbook, ProgressWindow progress);

/// The halves of a cell reference that stay as they are when a formula is copied.
struct AbsoluteHalves {
    bool column = false;
    bool row = false;
};

/// "A1" for row 0 and column 0, or "$A$1" when both halves are absolute.
std::string cellReference(int row, int column, AbsoluteHalves absolute = {});

}  // namespace lumvex::xlsx
