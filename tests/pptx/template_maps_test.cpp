/*
 * Checks how template pages choose slide layouts and how masters, layouts and themes are numbered
 * and linked in the package. Two tests change layout codes in the writer and save repeatedly, once
 * to see the parts and once to see what saving does to the codes themselves. The last one builds
 * the template maps by hand and calls the part writers directly, to get a second master.
 */
#include "pptx/presentation.h"
#include "pptx/slide_layouts.h"
#include "pptx/slide_master.h"
#include "pptx/template_maps.h"
#include "pptx_fixture.h"

namespace lumvex::test {
namespace {

class Templates : public PptxFixture {
protected:
    PageTemplateInfo& templateInfo(int number) { return writer.getTemplatePage(number)->templateInfo; }
};

TEST_F(Templates, SlidesUseTheLayoutThatTheTemplateNames) {
    // The codes 9 and 99 both end at the blank layout, the seventh, which also serves codes
    // without a layout of their own.
    const struct {
        int code;
        std::string layout;
        Strings attributes;
    } cases[] = {
        {0, "slideLayout1.xml", {"0", "title", "1", "Blank"}},
        {8, "slideLayout4.xml", {"0", "twoObj", "1", "Blank"}},
        {17, "slideLayout11.xml", {"0", "vertTitleAndTx", "1", "Blank"}},
        {9, "slideLayout7.xml", {"blank", "1", "Blank"}},
        {99, "slideLayout7.xml", {"blank", "1", "Blank"}},
    };
    for (const auto& [code, layout, attributes] : cases) {
        SCOPED_TRACE(code);
        templateInfo(kLayoutTemplate).layoutCode = code;
        const Archive archive = save();
        EXPECT_EQ(archive.xml("ppt/slides/_rels/slide2.xml.rels").all("//@Target"),
                  Strings{"../slideLayouts/" + layout});
        EXPECT_EQ(archive.xml("ppt/slideLayouts/" + layout).all("/*/@* | //p:cSld/@name"), attributes);
    }
}

TEST_F(Templates, APageWithAPicturePassesItsLayoutCodeOn) {
    struct Codes {
        int page;
        int layoutTemplate;
    };
    // Saving changes the model, so both codes are set anew for each case. A template at -1 takes
    // the page's code; a page code of 14 moves to the template and leaves 50 behind; the other two
    // pairs stay as they are.
    const std::pair<Codes, Codes> cases[] = {
        {{8, -1}, {8, 8}},
        {{8, 16}, {8, 16}},
        {{14, 16}, {50, 14}},
        {{50, 16}, {50, 16}},
    };
    addPicture(0, "region");
    PageTemplateInfo& page = writer.getPage(0)->templateInfo;
    page.number = kLayoutTemplate;
    for (const auto& [before, after] : cases) {
        page.layoutCode = before.page;
        templateInfo(kLayoutTemplate).layoutCode = before.layoutTemplate;
        save();
        EXPECT_EQ(page.layoutCode, after.page);
        EXPECT_EQ(templateInfo(kLayoutTemplate).layoutCode, after.layoutTemplate);
    }
}

TEST_F(Templates, ASecondMasterIsNumberedAfterTheExtraLayoutsOfTheFirst) {
    templateInfo(kLayoutTemplate).layoutCode = 14;
    pptx::TemplateMaps maps(writer);
    maps.registerFirstSlideLayout();
    maps.masterMap.front().hasExtraLayouts = true;
    maps.masterMap.push_back({.templateNumber = kMasterTemplate});
    const auto writeParts = [&](COgXmlPackage& package) {
        writeThemes(package, maps);
        writeSlideLayouts(package, maps);
        writeSlideMasters(package, maps);
        writeSlideLayoutRels(package, maps);
        writeSlideMasterRels(package, maps);
        writePresentationPart(package, writer, maps);
    };
    ASSERT_EQ(savePackage(target, 0, writeParts), SaveResult::Saved);
    const Archive archive(target);

    // The first master has 11 layouts and one extra, the second 11, which makes 23.
    EXPECT_EQ(maps.layoutCount(), 23);
    EXPECT_EQ(maps.slideLayoutFileNumber(), 12);
    EXPECT_TRUE(maps.hasLayoutEntry(-1, 12));
    EXPECT_FALSE(maps.hasLayoutEntry(0, 12));
    EXPECT_EQ(archive.xml("ppt/slideLayouts/slideLayout12.xml").all("//@type"),
              (Strings{"fourObj", "title", "dt", "datetimeFigureOut", "ftr", "sldNum", "slidenum"}));
    // Masters and layouts draw ids from one sequence. The first master takes 2147483648 and its 12
    // layouts the next 12, so the second master gets 2147483648 + 13.
    EXPECT_EQ(archive.xml("ppt/presentation.xml").all("//p:sldMasterId/@* | //p:sldId[1]/@r:id"),
              (Strings{"2147483648", "rId1", "2147483661", "rId2", "rId3"}));
    // A master lists its layouts before its theme: after 11 layouts, the theme is rId12.
    EXPECT_EQ(archive.xml("ppt/slideMasters/_rels/slideMaster2.xml.rels").all("//*[@Id='rId1' or @Id='rId12']/@Target"),
              (Strings{"../slideLayouts/slideLayout13.xml", "../theme/theme2.xml"}));
    EXPECT_EQ(archive.xml("ppt/slideLayouts/_rels/slideLayout13.xml.rels").text("//@Target"),
              "../slideMasters/slideMaster2.xml");
    EXPECT_THAT(archive.xml("ppt/theme/theme2.xml").text("/*/@name"), testing::EndsWith("0"));
}

}  // namespace
}  // namespace lumvex::test
