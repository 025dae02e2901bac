/*
 * Checks how pictures and text boxes that float over a page come out as anchors and shapes in the
 * saved Word document. A test fills the fixture's writer page by page, saves once, and then
 * queries the XML with XPath. Lengths go in as twips and come out as EMUs for pictures (635 to a
 * twip) and as whole points for text boxes (20 twips to a point). Expected lists follow document
 * order, so they also pin the stacking and the place of each float.
 */
#include "docx_fixture.h"

namespace lumvex::test {
namespace {

class DocxFloats : public DocxFixture {
protected:
    CFrameInfo& addTextBox(int page, const BRect& box, const QString& text) {
        // The box is given as left, top, right, bottom in twips. The frame is returned by
        // reference so that a test can add further paragraphs to it before saving.
        CFrameInfo& textBox = frame(page, writer.getPage(page)->addFrames(1), CFrameKind::TextBox);
        textBox.box = box;
        textBox.addLine(paragraphOf({{0, text}}));
        return textBox;
    }
};

TEST_F(DocxFloats, AnchorPicturesToThePageAndSkipThoseWithoutAnImage) {
    addPicture(0, "first");
    addPicture(0, "");
    addPicture(0, "second", {720, 1440, 2160, 1800}, false);
    addPicture(1, "third");
    const Archive archive = save();
    const Xml xml = archive.xml("word/document.xml");

    // Stacking heights start over on the second page, where "third" gets the same height as
    // "first", while the docPr ids and names run on through the document.
    EXPECT_EQ(xml.all("//@relativeHeight"), (Strings{"251624961", "251624963", "251624961"}));
    EXPECT_EQ(xml.all("//@behindDoc"), (Strings{"1", "0", "1"}));
    EXPECT_EQ(xml.all("//wp:docPr/@*"), (Strings{"1", "Picture 1", "2", "Picture 2", "3", "Picture 3"}));
    // The picture at {720, 1440, 2160, 1800} lies 720 * 635 = 457200 and 1440 * 635 = 914400 EMUs
    // from the corner. Its size of 1440 by 360 twips gives 914400 by 228600, and is stated twice
    // within the anchor.
    EXPECT_EQ(xml.all("(//wp:anchor)[2]//wp:posOffset"), (Strings{"457200", "914400"}));
    EXPECT_EQ(xml.all("(//wp:anchor)[2]//@cx | (//wp:anchor)[2]//@cy"),
              (Strings{"914400", "228600", "914400", "228600"}));
    EXPECT_EQ(xml.count("//wp:effectExtent/@*[. != 0]"), 0);

    const Xml relationships = archive.xml("word/_rels/document.xml.rels");
    Strings pictures;
    // Follows each embed id through the relationships to the stored file, because only the bytes
    // prove that an anchor shows its own picture.
    for (const std::string& id : xml.all("//@r:embed"))
        pictures.push_back(archive.bytes("word/" + relationships.text("//*[@Id='" + id + "']/@Target")));
    EXPECT_EQ(pictures, (Strings{"first", "second", "third"}));
}

TEST_F(DocxFloats, StackTextBoxesOverThePicturesInTheFirstParagraph) {
    addPicture(0, "background");
    addParagraph(0, {{0, "first"}});
    addParagraph(0, {{0, "second"}});
    addTextBox(0, {1440, 2880, 4320, 3600}, "boxed");
    addTextBox(0, {0, 0, 30, 29}, "corner");
    addTextBox(1, {0, 0, 20, 20}, "next page");
    const Xml xml = saveBody();

    // The boxes of a page hang on its first paragraph, ahead of that paragraph's own text.
    EXPECT_EQ(xml.all("//w:body/w:p[1]//w:t"), (Strings{"boxed", "corner", "first"}));
    EXPECT_EQ(xml.names("//w:pict/*"), (Strings{"v:shapetype", "v:shape", "v:shape", "v:shape"}));
    EXPECT_EQ(xml.all("//v:shape/@id"), (Strings{"_x0000_s5", "_x0000_s6", "_x0000_s7"}));
    // The first box starts at 1440 / 20 = 72 pt and runs to the page edge, so it is 595 - 72 = 523
    // pt wide. The second is 29 twips high, 1.45 pt, which is cut to 1 pt, and its offsets of zero
    // are left out.
    EXPECT_EQ(xml.all("//w:body/w:p[1]//v:shape/@style"),
              (Strings{"position:absolute;left:0;margin-left:72pt;margin-top:144pt;width:523pt;height:36pt;"
                       "z-index:251624962;mso-wrap-style:none",
                       "position:absolute;left:0;width:595pt;height:1pt;z-index:251624963;mso-wrap-style:none"}));
    EXPECT_EQ(xml.count("//w:txbxContent//w:sectPr"), 0);
}

TEST_F(DocxFloats, ATextBoxReachesThePageEdgeUnlessItsParagraphsDependOnItsWidth) {
    // The page is 11906 twips wide, and every box starts at 72 points.
    const auto centred = [] { return CParaAtt{.alignment = ParaAlignment::Center}; };
    const auto rightToLeft = [] { return CParaAtt{.rightToLeft = true}; };
    const auto shaded = [] { return CParaAtt{.borderSet = {.shadingColor = 0xC0C0C0}}; };
    const struct {
        CParaAtt second;
        int right;
        const char* width;
    } cases[] = {
        {{}, 4320, "width:523pt"},        {{}, 12000, "width:528pt"},  // beyond the edge already
        {centred(), 4320, "width:144pt"}, {rightToLeft(), 4320, "width:144pt"}, {shaded(), 4320, "width:144pt"},
    };
    // One dependent paragraph is enough to keep the given width, although the first paragraph is
    // plain: (4320 - 1440) / 20 = 144 pt. A right edge at 12000 gives 528 pt, which is kept
    // because it exceeds the 523 pt up to the page edge.
    for (const auto& [second, right, width] : cases) {
        CFrameInfo& box = addTextBox(0, {1440, 2880, right, 3600}, "first");
        CLineInfo paragraph = paragraphOf({{0, "second"}});
        paragraph.setParaAttIndex(writer.addParaAtt(second));
        box.addLine(std::move(paragraph));
    }
    const Xml xml = saveBody();

    const Strings styles = xml.all("//v:shape/@style");
    ASSERT_EQ(styles.size(), std::size(cases));
    for (std::size_t i = 0; i < styles.size(); ++i)
        EXPECT_THAT(styles[i], testing::HasSubstr(std::string(";") + cases[i].width + ";")) << i;
}

TEST_F(DocxFloats, GoIntoTheFirstCellOfAPageThatStartsWithATable) {
    addPicture(0, "background");
    addTable(0, 2, 2);
    addParagraph(0, {{0, "below"}});
    addTextBox(0, {0, 0, 100, 100}, "boxed");
    addPicture(1, "background");
    // A table without rows or columns yields no w:tbl, so the picture of this page falls back to
    // an ordinary body paragraph.
    addTable(1, 0, 0);
    const Xml xml = saveBody();

    EXPECT_EQ(xml.count("//w:tr[1]/w:tc[1]//wp:anchor"), 1);
    EXPECT_EQ(xml.count("//w:body/w:p[last()]//wp:anchor"), 1);
    EXPECT_EQ(xml.all("//@layoutInCell | //@o:allowincell"), (Strings{"0", "f", "1"}));
    EXPECT_EQ(xml.count("//w:tbl"), 1);
}

}  // namespace
}  // namespace lumvex::test
