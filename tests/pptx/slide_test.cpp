/*
 * Fills the fixture's writer with pictures, text and tables, saves a PPTX package and queries the
 * slide parts with XPath. Boxes go in as left, top, right and bottom in twips and come out as
 * offset and size in EMU, 635 to the twip. Expected attribute lists follow the order in which the
 * writer puts the attributes.
 */
#include "pptx_fixture.h"

namespace lumvex::test {
namespace {

using Slide = PptxFixture;

TEST_F(Slide, EachSlideNumbersItsOwnPictures) {
    addPicture(0, "first background", kWholePage);
    addPicture(1, "second background", kWholePage);
    addPicture(1, "region", {1440, 720, 2880, 1440});
    const Archive archive = save();
    const Xml slide = archive.xml("ppt/slides/slide2.xml");

    // Relationship ids start again on each slide, with the layout first, while media files are
    // numbered through the whole package.
    EXPECT_EQ(archive.xml("ppt/slides/_rels/slide2.xml.rels").all("//@Id | //@Target"),
              (Strings{"rId1", "../slideLayouts/slideLayout7.xml", "rId2", "../media/fImage2.jpeg", "rId3",
                       "../media/fImage3.jpeg"}));
    EXPECT_EQ(archive.bytes("ppt/media/fImage3.jpeg"), "region");
    EXPECT_EQ(slide.all("//p:bg//@*"), (Strings{"0", "1", "rId2"}));
    EXPECT_EQ(slide.all("//p:pic//@*"),
              (Strings{"5", "Picture 8", "1", "rId3", "print", "914400", "457200", "914400", "457200", "rect", "0"}));
}

TEST_F(Slide, ABackgroundKeepsTheSizeOfItsPage) {
    // Insets are the right and bottom gaps in thousandths of a percent of the slide: a page of
    // 6000 on 8000 twips leaves 2000 / 8000, or 25000. The first case is off by pixel rounding
    // alone and gets none. The last two fit slide sides held between 1440 and 80640 twips: 720
    // fills half of 1440, and 161280 is twice 80640, hence -100000.
    const struct {
        SlideSize slide;
        CPageSize page;
        Strings insets;
    } cases[] = {
        {{2481 * 3048, 3508 * 3048}, {11909, 16838}, {}},
        {{8000 * 635, 4000 * 635}, {6000, 2000}, {"25000", "50000"}},
        {{720 * 635, 144 * 635}, {720, 144}, {"50000", "90000"}},
        {{161280 * 635, 2000 * 635}, {161280, 2000}, {"-100000"}},
    };
    for (const auto& [slide, page, insets] : cases) {
        writer.slideSize = slide;
        writer.getPage(0)->pageSize() = page;
        writer.getPage(0)->resetFrames(kFixedFrameCount);
        addPicture(0, "background", {0, 0, page.width, page.height});
        const Xml xml = saveFirstSlide();
        EXPECT_EQ(xml.count("//p:bg//a:fillRect[not(@l or @t)]"), 1);
        EXPECT_EQ(xml.all("//p:bg//a:fillRect/@*"), insets);
    }
}

TEST_F(Slide, ARegionNeverTakesThePlaceOfAMissingBackground) {
    addPicture(0, "region", {0, 0, 1440, 720}, true);
    const Archive archive = save();

    EXPECT_EQ(archive.xml("ppt/slides/slide1.xml").names("//p:bg | //p:pic"), Strings{"p:pic"});
    EXPECT_EQ(archive.xml("ppt/slides/slide2.xml").names("//p:bg | //p:pic"), Strings{});
}

TEST_F(Slide, ATextBoxIsALittleWiderThanItsFrame) {
    CFrameInfo& box = frame(0, writer.getPage(0)->addFrames(1), CFrameKind::TextBox);
    box.box = {1440, 720, 2880, 1440};
    box.addLine(paragraphOf({{0, "text"}}));
    const Xml slide = saveFirstSlide();

    EXPECT_EQ(slide.all("//p:sp//p:cNvPr/@*"), (Strings{"5", "Rect 3"}));
    // The extra width is 40 twips: (1440 + 40) * 635 = 939800.
    EXPECT_EQ(slide.all("//p:sp//a:xfrm//@*"), (Strings{"0", "914400", "457200", "939800", "457200"}));
    EXPECT_EQ(slide.all("//a:bodyPr/@*"), (Strings{"none", "0", "0", "0", "0", "t"}));
}

TEST_F(Slide, ShapesOfUnnumberedFramesTakeFixedIds) {
    addPicture(0, "region", {0, 0, 1440, 720}, false);
    addParagraph(0, {{0, "text"}});
    addTable(1, 1, 1);
    for (int page : {0, 1}) {
        for (int index : {kPictureFrame, kTextFrame})
            writer.getPage(page)->frameAt(index)->setId(0);
    }
    const Archive archive = save();

    // The leading 1 is the root group of the shape tree, not a frame.
    EXPECT_EQ(archive.xml("ppt/slides/slide1.xml").all("//p:cNvPr/@id"), (Strings{"1", "9", "6"}));
    EXPECT_EQ(archive.xml("ppt/slides/slide2.xml").all("//p:cNvPr/@id"), (Strings{"1", "4"}));
}

TEST_F(Slide, AnAbsurdBoxStaysWithinWhatReadersAccept) {
    addPicture(0, "region", {-4000000, 100, 4000000, 0}, false);
    // Both -4000000 * 635 and 8000000 * 635 overflow 32 bits and stop at the limits of an int. The
    // bottom lies above the top, which gives height 0, not a negative one.
    EXPECT_EQ(saveFirstSlide().all("//p:pic//a:xfrm//@*"), (Strings{"-2147483648", "63500", "2147483647", "0"}));
}

TEST_F(Slide, TextAndTablesSurviveEachOtherInEitherOrder) {
    addParagraph(0, {{0, "before"}});
    addTable(0, 1, 1);
    addTable(1, 1, 1);
    addParagraph(1, {{0, "after"}});
    const Archive archive = save();

    for (const char* name : {"ppt/slides/slide1.xml", "ppt/slides/slide2.xml"})
        EXPECT_EQ(archive.xml(name).names("//p:sp//a:t | //a:tbl"), (Strings{"a:t", "a:tbl"})) << name;
}

}  // namespace
}  // namespace lumvex::test
