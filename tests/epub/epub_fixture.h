#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/job_state.h"
#include "epub/epub_writer.h"
#include "support/archive.h"
#include "support/files.h"
#include "support/page_records.h"

namespace lumvex::test {

/// A book of one empty A4 page.
class EpubFixture : public testing::Test {
protected:
    /// At this resolution 50 pixels are 12 points, and 200 pixels 3 ems.
    static constexpr float kDpi = 300;

    EpubFixture() {
        resetJobState();
        setTempDir(workDir.path());
        EXPECT_TRUE(writer.create(1));
        startPage(1);
    }
    ~EpubFixture() override { resetJobState(); }

    void startPage(int position) { writer.setPageSize(position, kDpi, 2480, 3508); }

    void addPicture(const QString& name, const PixelBox& box = {0, 0, 2480, 3508}, bool behindText = true) {
        EXPECT_TRUE(writer.addPicture(box, workDir.write(name, name.toStdString()), name, kDpi, behindText));
    }

    /// Saves the book, which must give a sound package and leave no work file.
    Archive save() {
        EXPECT_TRUE(writer.save(target));
        return savedPackage(target, workDir);
    }

    Xml savePage() { return save().xml("OPS/page-001.html"); }

    TempDir workDir;
    TempDir outputDir;
    QString target = outputDir.path("out.epub");
    CEpubWriter writer;
};

}  // namespace lumvex::test
