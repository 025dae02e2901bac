#include "xlsx/xlsx_writer.h"

#include "base/job_state.h"
#include "ooxml/theme.h"
#include "xlsx/package_parts.h"
#include "xlsx/part_names.h"
#include "xlsx/shared_strings.h"
#include "xlsx/sheet_pictures.h"
#include "xlsx/styles.h"
#include "xlsx/worksheet.h"

namespace lumvex {
namespace {

using namespace xlsx;

/// The share of a save's progress that goes to the shared strings. The rest goes to the sheets.
constexpr double kStringsShare = 0.5;

/// Writes the sheets and all that their cells and backgrounds refer to. Returns one item for each picture.
CXlsxRelItemList writeWorkbookParts(COgXmlPackage& package, const CWorkbook& workbook) {
    const ProgressWindow progress = progressWindow();
    writeWorkbookRels(package, workbook);
    writeStyles(package, workbook);
    writeSharedStrings(package, workbook, progress.slice(0, kStringsShare));
    writeSheets(package, workbook, progress.slice(kStringsShare, 1));
    return writeSheetRelsAndMedia(package, workbook);
}

}  // namespace

SaveResult CXlsxWriter::save() const {
    return savePackage(targetPath(), kOfficeSizeFloor, [this](COgXmlPackage& package) { writeParts(package); });
}

void CXlsxWriter::writeParts(COgXmlPackage& package) const {
    writePackageRels(package);
    writeDocProps(package, *this);
    writeWorkbookPart(package, *this);
    const CXlsxRelItemList relItems = writeWorkbookParts(package, *this);
    COgDMLThemeWriter().writeTheme(package, partName(kThemePath));
    writeContentTypes(package, *this, relItems);
}

}  // namespace lumvex
