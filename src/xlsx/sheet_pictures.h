#pragma once

#include "ooxml/package.h"
#include "xlsx/rel_item_list.h"
#include "xlsx/workbook.h"

namespace lumvex::xlsx {

/// The id by which a sheet refers to its background, the only relationship that it has.
inline constexpr const char* kSheetPictureId = "rId1";

/// Relates every sheet to its background and stores the pictures, numbered in the order in which the sheets first show
/// them. Returns one item for each media part. A picture that is missing or has no bytes fails the package.
CXlsxRelItemList writeSheetRelsAndMedia(COgXmlPackage& package, const CWorkbook& workbook);

}  // namespace lumvex::xlsx
