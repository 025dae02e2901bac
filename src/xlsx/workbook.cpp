/*
 * Sets up the sheets of a new workbook with default row and column sizes, and keeps pictures
 * unique as they are added.
 */
#include "xlsx/workbook.h"

#include <utility>

namespace lumvex {

CWorkbook::CWorkbook(QString targetPath, int sheetCount) : targetPath_(std::move(targetPath)) {
    for (int index = 0; index < sheetCount; ++index) {
        CSheet& sheet = sheets_.emplace();
        sheet.setDefaultRowHeight(CRowInfo().height);
        sheet.setDefaultColumnWidth(CColInfo().width);
    }
}

// Compares with each stored image in turn; on a match the image passed in is destroyed on return.
int CWorkbook::addImage(std::unique_ptr<COOXImage> image) {
    for (int index = 0; index < images_.size(); ++index) {
        if (images_[index].isEqual(*image))
            return index;
    }
    images_.add(std::move(image));
    return images_.size() - 1;
}

void CWorkbook::setCellRange(int sheetIndex, const tagCellRange& range, const RangeFormat& format) {
    if (CSheet* sheet = getSheet(sheetIndex))
        CellPools::setCellRange(*sheet, range, format);
}

}  // namespace lumvex
