/*
 * Gathers the lines and cells of pages in sheet_ and turns them into worksheets, one for each page
 * or, when pages are stacked, one after the last page. The bottom of sheet_.box carries the height
 * so far from one call to the next.
 */
#include "base/file_system.h"
#include "base/job_state.h"
#include "layout/sheet_layout.h"
#include "layout/table_clipping.h"
#include "layout/table_detection.h"
#include "service/engine.h"

namespace lumvex {

bool CConvertEngine::convertPageToXlsx(int position, int page, const ConvertOptions& options) {
    const bool stacked = !options.sheetPerPage;
    const PageData data = extractPage(page, {.detectTables = stacked ? options.xlsxTablesOnly : !options.xlsxNoTables,
                                             .collectRegions = options.regionText,
                                             .integerFontSizes = true,
                                             .paintBackground = false,
                                             .yOffset = sheet_.box.bottom});
    if (!reportExtracted(options.regionText, data.regions))
        return false;
    reportCleaned(options.regionText);

    // If pages 1000 and 800 pixels high are stacked, the second is extracted with an offset of
    // 1000 and leaves the bottom at 1800.
    sheet_.box = {0, 0, data.box.right, sheet_.box.bottom + data.box.bottom};
    sheet_.lines += data.lines;
    sheet_.cells += data.cells;
    // Positions count from 1, so the last page's equals the size of the list.
    if (stacked && position < std::ssize(pageList_))
        return true;

    // Emptying sheet_ also makes the next sheet start at height 0.
    PageBlock content = std::exchange(sheet_, {});
    if (stacked && options.xlsxTablesOnly) {
        snapCellEdges(content.cells);  // so that a table which runs over several pages keeps its columns
        keepLinesInTables(content.lines, content.cells);
    }
    const PlacedBlock sheet = layOutSheet(std::move(content));

    stampWatermark(options);
    const QString picture = saveBackground().imagePath;
    const bool added = facade_.addSheetTable(position, page, {sheet.grid, sheet.lines, sheet.cells, kPageDpi}, picture);
    sysDeleteFile(picture);
    return added && !isCancelled();
}

}  // namespace lumvex
