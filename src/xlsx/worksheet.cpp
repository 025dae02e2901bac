/*
 * Streams one worksheet part per sheet. For each sheet a callback adds the elements in the order
 * that the spreadsheet schema fixes, from the views through columns, rows and merged ranges to the
 * picture, and rows are flushed as soon as they are built. A cancel seen between rows returns
 * false up through writeSheet to the package, and the loop over the sheets stops once the package
 * has failed. Cells hold indexes into the style and shared string parts, not content.
 */
#include "xlsx/worksheet.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/units.h"
#include "xlsx/part_names.h"
#include "xlsx/sheet_pictures.h"

namespace lumvex::xlsx {
namespace {

/// The last row and column that a worksheet can address.
constexpr int kMaxRow = 0xFFFFF;
constexpr int kMaxColumn = 0x3FFF;

/// The widest column and the tallest row that Excel opens: 255 digits, and 409 points in twips.
constexpr int kMaxColumnDigits = 255;
constexpr int kMaxRowTwips = 409 * kTwipsPerPoint;

std::string pointsText(int twips) {
    return formatFixed(static_cast<double>(twips) / kTwipsPerPoint);
}

/// Columns are measured in digits of the default font, up to the widest that Excel takes.
int widthInDigits(int twips) {
    constexpr double kDigitPixels = 8;
    constexpr double kPaddingDigits = 16.0 / 256;
    constexpr double kFontAllowance = 14.57 / 12;
    constexpr int kZoomPercent = 100;
    const int pixels = twipsToPixels(twips, kZoomPercent, kDefaultScreenDpi);
    // 64 pixels give 8 digits, less 0.0625 for padding and times 1.214, which is 9.64 and rounds
    // to 10. At 0 pixels the result is 0.
    return std::min(truncateToInt((pixels / kDigitPixels - kPaddingDigits) * kFontAllowance + 0.5), kMaxColumnDigits);
}

void writeSheetViews(COgXmlElement& worksheet, bool isActive) {
    worksheet.add("sheetViews")
        .add("sheetView", {{"tabSelected", onlyIf(isActive)}, {"workbookViewId", 0}})
        .add("selection", {{"activeCell", "A1"}, {"sqref", "A1"}});
}

void writeColumns(COgXmlElement& worksheet, const CSheet& sheet) {
    // The schema allows no empty cols element, so it is added only when a column will follow.
    if (!sheet.hasCustomWidths() || sheet.getColumnCount() == 0)
        return;
    COgXmlElement& columns = worksheet.add("cols");
    for (int column = 0; column < sheet.getColumnCount(); ++column) {
        columns.add("col", {{"min", column + 1},
                            {"max", column + 1},
                            {"width", widthInDigits(sheet.getColumn(column)->width)},
                            {"customWidth", 1}});
    }
}

void writeRow(COgXmlElement& data, const CSheet& sheet, int row) {
    const CRowInfo& info = *sheet.getRow(row);
    COgXmlElement& element =
        data.add("row", {{"r", row + 1}, {"spans", "1:" + std::to_string(sheet.getColumnCount())}});
    // A height equal to the sheet's default is left to sheetFormatPr.
    if (info.height != sheet.getDefaultRowHeight())
        element.addAttributes({{"ht", pointsText(std::min(info.height, kMaxRowTwips))}, {"customHeight", 1}});
    // An unused row keeps its number and height but lists no cells.
    if (!info.used)
        return;

    for (int column = 0; column < sheet.getColumnCount(); ++column) {
        const CCellInfo& cell = *sheet.getCell(row, column);
        COgXmlElement& cellElement =
            element.add("c", {{"r", cellReference(row, column)}, {"s", unlessZero(cell.styleIndex)}});
        // The type s makes the value an index into the shared strings; a negative stringIndex
        // marks a cell without text.
        if (cell.stringIndex >= 0)
            cellElement.addAttribute("t", "s").add("v").addText(cell.stringIndex);
    }
}

/// False when the job is cancelled.
bool writeSheetData(COgXmlElement& worksheet, const CSheet& sheet) {
    COgXmlElement& data = worksheet.add("sheetData");
    for (int row = 0; row < sheet.getRowCount(); ++row) {
        if (isCancelled())
            return false;
        writeRow(data, sheet, row);
        data.document().flushElement(data);
    }
    data.document().flushElement(data, true);
    return true;
}

void writeMergedRanges(COgXmlElement& worksheet, const CSheet& sheet) {
    const int count = sheet.getMergedRangeCount();
    if (count == 0)
        return;
    COgXmlElement& merged = worksheet.add("mergeCells", {{"count", count}});
    for (int index = 0; index < count; ++index) {
        const tagCellRange& range = *sheet.getMergedRange(index);
        // A last row or column beyond the sheet is pulled back to row 1048576 or column XFD.
        const std::string last =
            cellReference(std::min(range.lastRow, kMaxRow), std::min(range.lastColumn, kMaxColumn));
        merged.add("mergeCell", {{"ref", cellReference(range.firstRow, range.firstColumn) + ':' + last}});
    }
}

bool writeSheet(COgXmlElement& worksheet, const CWorkbook& workbook, int index) {
    const CSheet& sheet = *workbook.getSheet(index);
    writeSheetViews(worksheet, index == workbook.getActiveSheet());
    worksheet.add("sheetFormatPr", {{"defaultColWidth", onlyIf(sheet.getDefaultColumnWidth() == 0, 0)},
                                    {"defaultRowHeight", pointsText(sheet.getDefaultRowHeight())}});
    writeColumns(worksheet, sheet);
    // After a cancel the rest of the sheet is skipped, and the false result reaches writeXmlPart.
    if (!writeSheetData(worksheet, sheet))
        return false;

    writeMergedRanges(worksheet, sheet);
    // A workbook without text has no second font.
    worksheet.add("phoneticPr", {{"fontId", std::min(1, workbook.getFontCount() - 1)}, {"type", "noConversion"}});
    worksheet.add("pageMargins", {{"left", 0}, {"right", 0}, {"top", 0}, {"bottom", 0}, {"header", 0}, {"footer", 0}});
    // The id matches the one that writeSheetRelsAndMedia gives the sheet under the same condition,
    // an image index of 0 or more.
    if (sheet.getImageIndex() >= 0)
        worksheet.add("picture", {{"r:id", kSheetPictureId}});
    return true;
}

}  // namespace

void writeSheets(COgXmlPackage& package, const CWorkbook& workbook, ProgressWindow progress) {
    const int count = workbook.getSheetCount();
    // The check also sees a failure from before this call, in which case no sheet is written.
    for (int index = 0; index < count && !package.hasFailed(); ++index) {
        setJobProgress(progress.after(index, count));
        package.writeXmlPart(partName(sheetPath(index)), "worksheet", {xmlns::kSpreadsheet, xmlns::kR},
                             [&](COgXmlElement& root) { return writeSheet(root, workbook, index); });
    }
    if (!package.hasFailed())
        setJobProgress(progress.end);
}

std::string cellReference(int row, int column, AbsoluteHalves absolute) {
    constexpr int kLetters = 26;
    std::string reference;
    // Works from the last letter to the first: column 27 leaves remainder 1, a B, then 27 / 26 - 1
    // is 0, an A, giving AB. Column 25 is just Z, since 25 / 26 - 1 is -1 and ends the loop.
    for (int rest = column; rest >= 0; rest = rest / kLetters - 1)
        reference.insert(reference.begin(), static_cast<char>('A' + rest % kLetters));
    // Has to follow the loop, which inserts letters at the front.
    if (absolute.column)
        reference.insert(reference.begin(), '$');
    if (absolute.row)
        reference += '$';
    return reference + std::to_string(row + 1);
}

}  // namespace lumvex::xlsx
