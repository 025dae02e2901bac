#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/job_state.h"
#include "support/archive.h"
#include "support/files.h"
#include "xlsx/xlsx_writer.h"

namespace lumvex::test {

/// A workbook of three empty sheets.
class XlsxFixture : public testing::Test {
protected:
    XlsxFixture() {
        resetJobState();
        setTempDir(workDir.path());
        for (int index = 0; const char* name : {"One", "R&D", "셋"})
            writer.getSheet(index++)->setName(name);
    }
    ~XlsxFixture() override { resetJobState(); }

    void setPicture(int sheetIndex, const QByteArray& bytes) {
        auto image = std::make_unique<COOXImage>();
        image->setData(bytes);
        writer.getSheet(sheetIndex)->setImageIndex(writer.addImage(std::move(image)));
    }

    /// Saves the workbook, which must give a sound package and leave no work file.
    Archive save() {
        EXPECT_EQ(writer.save(), SaveResult::Saved);
        return savedPackage(writer.targetPath(), workDir);
    }

    TempDir workDir;
    TempDir outputDir;
    CXlsxWriter writer{outputDir.path("out.xlsx"), 3};
    CSheet& sheet = *writer.getSheet(0);
};

}  // namespace lumvex::test
