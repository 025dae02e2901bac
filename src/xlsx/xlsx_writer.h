#pragma once

#include "ooxml/save.h"
#include "xlsx/workbook.h"

namespace lumvex {

/// A workbook that can be saved as an XLSX file.
class CXlsxWriter : public CWorkbook {
public:
    using CWorkbook::CWorkbook;

    CWorkbook& workbook() { return *this; }

    /// Moves the job's progress through its window. When a part cannot be written or the job is cancelled, the save
    /// fails and the target stays as it was.
    [[nodiscard]] SaveResult save() const;

private:
    void writeParts(COgXmlPackage& package) const;
};

}  // namespace lumvex
