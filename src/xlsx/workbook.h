#pragma once

#include <QString>
#include <memory>

#include "base/owning_list.h"
#include "image/oox_image.h"
#include "model/cell_matrix.h"
#include "model/cell_pools.h"

namespace lumvex {

/// A sheet: named cells over an optional background picture. It has no rows or columns until it is sized.
class CSheet : public CellMatrix {
public:
    void setName(const QString& name) { name_ = name; }
    const QString& getName() const { return name_; }

    void setImageIndex(int index) { imageIndex_ = index; }
    /// The background among the workbook's images; -1 for none.
    int getImageIndex() const { return imageIndex_; }

private:
    QString name_;
    int imageIndex_ = -1;
};

/// The sheets of a spreadsheet, with the pools and pictures that they share. It owns all of them. Getters return null
/// for an index that names nothing.
class CWorkbook : public CellPools {
public:
    /// Makes that many empty sheets, to be saved at `targetPath`.
    CWorkbook(QString targetPath, int sheetCount);

    const QString& targetPath() const { return targetPath_; }

    const OwningList<CSheet>& getSheets() const { return sheets_; }
    int getSheetCount() const { return sheets_.size(); }
    CSheet* getSheet(int index) { return sheets_.getAt(index); }
    const CSheet* getSheet(int index) const { return sheets_.getAt(index); }
    /// The sheet that shows when the workbook is opened.
    int getActiveSheet() const { return 0; }

    /// Returns the index of an equal image, or else keeps this one, which must not be null, and returns its index.
    int addImage(std::unique_ptr<COOXImage> image);
    const COOXImage* getImage(int index) const { return images_.getAt(index); }

    /// Styles a block of a sheet's cells. Nothing happens when there is no such sheet.
    void setCellRange(int sheetIndex, const tagCellRange& range, const RangeFormat& format);

private:
    QString targetPath_;
    OwningList<COOXImage> images_;
    OwningList<CSheet> sheets_;
};

}  // namespace lumvex
