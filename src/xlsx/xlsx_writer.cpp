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

/// The share of a save's progress that goes to the shared strings. The rest goes to the sheets.
constexpr double kStringsShare = 0.5;

}  // namespace

SaveResult CXlsxWriter::save() const {
    return savePackage(targetPath(), kOfficeSizeFloor, [this](COgXmlPackage& package) { writeParts(package); });
}

void CXlsxWriter::writeParts(COgXmlPackage& package) const {
    const ProgressWindow progress = progressWindow();
    const CXlsxRelItemList pictures(*this);

    writeSpreadsheetPackageRels(package);
    writeDocProps(package, *this);
    writeWorkbookPart(package, *this);
    writeWorkbookRels(package, *this);
    writeStyles(package, *this);
    writeSharedStrings(package, *this, progress.slice(0, kStringsShare));
    writeSheets(package, *this, progress.slice(kStringsShare, 1));
    pictures.writeSheetRelsAndMedia(package);
    COgDMLThemeWriter().writeTheme(package, xlsx_part::nameOf(xlsx_part::kTheme));
    writeContentTypes(package, *this, pictures);
}

}  // namespace lumvex
