#pragma once

#include <gmock/gmock.h>

#include "base/job_state.h"
#include "ooxml/save.h"
#include "support/archive.h"
#include "support/files.h"

namespace lumvex::test {

using WriteParts = std::function<void(COgXmlPackage&)>;

/// A work folder, and a target that holds an older document.
class SaveFixture : public testing::Test {
protected:
    SaveFixture() { setTempDir(workDir.path()); }
    ~SaveFixture() override { resetJobState(); }

    /// Saves, which must succeed and leave nothing but the target.
    Archive save(const WriteParts& writeParts) {
        EXPECT_EQ(savePackage(target, 0, writeParts), SaveResult::Saved);
        expectOnlyTheTarget();
        return Archive(target);
    }

    void expectOnlyTheTarget() const {
        EXPECT_EQ(workDir.files(), Strings{});
        EXPECT_EQ(outputDir.files(), Strings{"résumé.zip"});
    }

    TempDir workDir;
    TempDir outputDir;
    QString target = outputDir.write("résumé.zip", "old");
};

}  // namespace lumvex::test
