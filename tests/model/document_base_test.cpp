/*
 * Checks what a document owns besides page content: its template pages, its frame numbers and its
 * pools of paragraph and text attributes. Pages come from the document, and the frames added to
 * them draw on one running number per document.
 */
#include <gtest/gtest.h>

#include "model/document_base.h"

namespace lumvex {
namespace {

TEST(Document, HasItsTwoTemplatesEvenWithoutPages) {
    const CDocumentBase document(0);
    EXPECT_EQ(document.getPage(0), nullptr);
    // Template numbers start at 1, unlike page indices, so 0 and 3 both fall outside the two
    // templates.
    EXPECT_EQ(document.getTemplatePage(0), nullptr);
    EXPECT_EQ(document.getTemplatePage(3), nullptr);

    const CPageInfo& master = *document.getTemplatePage(1);
    const CPageInfo& layout = *document.getTemplatePage(2);
    EXPECT_EQ(master.templateInfo.kind, PageKind::Master);
    EXPECT_EQ(document.getTemplatePage(layout.templateInfo.masterNumber), &master);
    EXPECT_EQ(layout.templateInfo.layoutCode, 16);
    // A template is not among the document's pages, so it has no index there.
    EXPECT_EQ(document.getPageIndex(layout), -1);
    EXPECT_FALSE(document.isLastPage(layout));
}

TEST(Document, NumbersItsFramesAcrossPagesAndNeverReusesANumber) {
    CDocumentBase document(2);
    CDocumentBase other(1);
    CPageInfo& first = *document.getPage(0);
    CPageInfo& second = *document.getPage(1);
    first.resetFrames(2);
    other.getPage(0)->resetFrames(2);
    // The second reset discards frames 1 and 2 but not their numbers: the new ones get 3 and 4.
    first.resetFrames(2);
    // Adding no frames returns -1 and uses up no number, so the next frame is 5. Otherwise the
    // result is the index of the first frame added.
    EXPECT_EQ(second.addFrames(0), -1);
    EXPECT_EQ(second.addFrames(1), 0);
    EXPECT_EQ(first.addFrames(1), 2);

    EXPECT_EQ(first.frameAt(0)->getId(), 3);
    EXPECT_EQ(second.frameAt(0)->getId(), 5);
    EXPECT_EQ(first.frameAt(2)->getId(), 6);
    // The other document counts for itself and starts at 1.
    EXPECT_EQ(other.getPage(0)->frameAt(0)->getId(), 1);

    EXPECT_TRUE(first.isTextFrame(*first.frameAt(1)));
    EXPECT_FALSE(first.isTextFrame(*first.frameAt(0)));
    EXPECT_TRUE(second.isTextFrame(*second.frameAt(0)));
}

TEST(Document, PoolsEqualAttributes) {
    CDocumentBase document(1);
    EXPECT_EQ(document.addParaAtt({.lineSpacing = 14}), 0);
    EXPECT_EQ(document.addParaAtt({.lineSpacing = 14.5}), 1);
    EXPECT_EQ(document.addParaAtt({.lineSpacing = 14, .keepNext = true}), 2);
    // The value added first is found again after others have come in between.
    EXPECT_EQ(document.addParaAtt({.lineSpacing = 14}), 0);
    EXPECT_EQ(document.getParaAtt(-1), nullptr);

    EXPECT_EQ(document.addTextAttr({{.name = "Arial", .size = 9}}), 0);
    EXPECT_EQ(document.addTextAttr({{.name = "Arial", .size = 9, .flags = {.strike = true}}}), 1);
    EXPECT_EQ(document.addTextAttr({{.name = "Arial", .size = 9}}), 0);
}

}  // namespace
}  // namespace lumvex
