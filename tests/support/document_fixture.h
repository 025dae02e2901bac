#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/job_state.h"
#include "model/document_base.h"
#include "ooxml/save.h"
#include "support/archive.h"
#include "support/files.h"

namespace lumvex::test {

/// A document of two A4 pages with empty frames, one paragraph style and one character style.
template <typename Writer>
class DocumentFixture : public testing::Test {
protected:
    DocumentFixture() {
        resetJobState();
        setTempDir(workDir.path());
        for (int index = 0; index < writer.getPageCount(); ++index)
            writer.getPage(index)->resetFrames(kFixedFrameCount);
        writer.addParaAtt({});
        writer.addTextAttr({{.name = "Arial", .size = 9.5}});
    }
    ~DocumentFixture() override { resetJobState(); }

    CFrameInfo& frame(int page, int index, CFrameKind kind) {
        CFrameInfo& frame = *writer.getPage(page)->frameAt(index);
        frame.setType(kind);
        return frame;
    }

    static CLineInfo paragraphOf(const std::vector<TextRun>& runs) {
        CLineInfo item;
        for (const TextRun& run : runs)
            item.addRun(run.attrIndex, run.text);
        return item;
    }

    void addParagraph(int page, const std::vector<TextRun>& runs) {
        frame(page, kTextFrame, CFrameKind::FlowText).addLine(paragraphOf(runs));
    }

    CTableModel& addTable(int page, int rows, int columns) {
        auto owned = std::make_unique<CTableModel>();
        CTableModel& table = *owned;
        table.setSize(rows, columns);
        CLineInfo item;
        item.setTable(std::move(owned));
        frame(page, kTextFrame, CFrameKind::Table).addLine(std::move(item));
        return table;
    }

    /// Without bytes, the item has no image.
    void addPicture(int page, const QByteArray& bytes, const BRect& box = {0, 0, 1440, 720}, bool behindText = true) {
        CLineInfo item;
        if (!bytes.isEmpty()) {
            auto image = std::make_unique<COOXImage>();
            image->setData(bytes);
            item.setImage(std::move(image));
        }
        item.setRect(box);
        item.behindText = behindText;
        frame(page, kPictureFrame, CFrameKind::Pictures).addLine(std::move(item));
    }

    /// Saves the document, which must give a sound package and leave no work file.
    Archive save() {
        EXPECT_EQ(writer.save(target), SaveResult::Saved);
        return savedPackage(target, workDir);
    }

    TempDir workDir;
    TempDir outputDir;
    QString target = outputDir.path("out");
    Writer writer{2};
};

}  // namespace lumvex::test
