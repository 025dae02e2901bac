#pragma once

#include "base/job_state.h"
#include "ooxml/package.h"
#include "xlsx/workbook.h"

namespace lumvex::xlsx {

/// Streams the cells' rich texts, and moves the job's progress through `progress`. A cancel fails the package.
void writeSharedStrings(COgXmlPackage& package, const CWorkbook& workbook, ProgressWindow progress);

}  // namespace lumvex::xlsx
