/*
 * Saves small presentations and checks the parts of the archive with XPath queries, from content
 * types and relationships to the master and its layouts; it also covers saves that fail and the
 * names of preset shapes. The fixture's document becomes two slides even if nothing is added to
 * it. Query results are compared as ordered lists, so the order in which elements and attributes
 * are written counts as much as their values.
 */
#include "pptx/preset_shapes.h"
#include "pptx_fixture.h"

namespace lumvex::test {
namespace {

using PptxWriter = PptxFixture;

std::string layoutPart(int number) {
    return "ppt/slideLayouts/slideLayout" + std::to_string(number) + ".xml";
}

TEST_F(PptxWriter, StoresItsPartsInOrderAndDeclaresEachOne) {
    addPicture(1, "picture");
    // Saving reports its progress inside this window, so a finished save ends at the upper bound,
    // 100.
    setProgressWindow({90, 100});
    const Archive archive = save();

    // The sequence matters here: the slides come before the theme, the layouts before their
    // master, and the content types last.
    Strings expected{"ppt/slides/slide1.xml", "ppt/slides/slide2.xml", "ppt/theme/theme1.xml"};
    for (int number = 1; number <= 11; ++number)
        expected.push_back(layoutPart(number));
    expected.push_back("ppt/slideMasters/slideMaster1.xml");
    for (int number = 1; number <= 11; ++number)
        expected.push_back("ppt/slideLayouts/_rels/slideLayout" + std::to_string(number) + ".xml.rels");
    expected.insert(expected.end(),
                    {"ppt/slideMasters/_rels/slideMaster1.xml.rels", "ppt/slides/_rels/slide1.xml.rels",
                     "ppt/slides/_rels/slide2.xml.rels", "ppt/_rels/presentation.xml.rels", "ppt/media/fImage1.jpeg",
                     "ppt/tableStyles.xml", "ppt/presProps.xml", "ppt/viewProps.xml", "ppt/presentation.xml",
                     "docProps/app.xml", "docProps/core.xml", "_rels/.rels", "[Content_Types].xml"});
    EXPECT_EQ(archive.names(), expected);

    const Xml types = archive.xml("[Content_Types].xml");
    EXPECT_EQ(types.all("//Default/@Extension"), (Strings{"rels", "xml", "jpeg"}));
    for (const std::string& name : expected) {
        // Relationship parts and pictures are covered by the Default entry of their extension,
        // while each XML part needs an Override. The list of types itself ends in .xml too but has
        // no entry of its own.
        const bool hasOwnType = name.ends_with(".xml") && name != "[Content_Types].xml";
        EXPECT_EQ(types.count("//Override[@PartName='/" + name + "']"), hasOwnType ? 1 : 0) << name;
    }
    EXPECT_EQ(jobProgress(), 100);
}

TEST_F(PptxWriter, IdListsAgreeWithTheRelationships) {
    const Archive archive = save();

    // Each pair is an id and the relationship it points to. The targets checked next stand in the
    // order of these relationships: the master first, then the two slides.
    EXPECT_EQ(archive.xml("ppt/presentation.xml").all("//p:sldMasterId/@* | //p:sldId/@*"),
              (Strings{"2147483648", "rId1", "256", "rId2", "257", "rId3"}));
    EXPECT_EQ(archive.xml("ppt/_rels/presentation.xml.rels").all("//*[@TargetMode='Internal']/@Target"),
              (Strings{"slideMasters/slideMaster1.xml", "slides/slide1.xml", "slides/slide2.xml", "theme/theme1.xml",
                       "presProps.xml", "viewProps.xml", "tableStyles.xml"}));
    // Masters and layouts share one range of ids, in which none may occur twice. The master has
    // 2147483648 and the eleventh layout 11 more. The theme follows the layouts as rId12.
    EXPECT_EQ(archive.xml("ppt/slideMasters/slideMaster1.xml").all("//p:sldLayoutId[last()]/@*"),
              (Strings{"2147483659", "rId11"}));
    EXPECT_EQ(
        archive.xml("ppt/slideMasters/_rels/slideMaster1.xml.rels").all("//*[@Id='rId11' or @Id='rId12']/@Target"),
        (Strings{"../slideLayouts/slideLayout11.xml", "../theme/theme1.xml"}));
}

TEST_F(PptxWriter, SlidesHoldTheLargestPageWithinTheRangeThatOpens) {
    // Width and height grow independently. The first width is raised to the minimum of 914400, the
    // second step widens the slide but keeps the greater height of 2000000, and the last height is
    // cut to the maximum of 51206400.
    const std::pair<SlideSize, Strings> steps[] = {
        {{100, 2000000}, {"914400", "2000000"}},
        {{3000000, 100}, {"3000000", "2000000"}},
        {{100, 60000000}, {"3000000", "51206400"}},
    };
    // The fixture has already grown the slide to A4, which would hide the smaller sizes tried
    // here.
    writer.slideSize = {};
    for (const auto& [page, expected] : steps) {
        writer.growSlideSize(page);
        // The same writer is saved and then grown again, so a save has to leave the size as it is.
        EXPECT_EQ(save().xml("ppt/presentation.xml").all("//p:sldSz/@cx | //p:sldSz/@cy"), expected);
    }
}

TEST_F(PptxWriter, TheMasterSpellsOutWhatLayoutsInherit) {
    const Xml master = save().xml("ppt/slideMasters/slideMaster1.xml");

    // The attributes of all placeholders run together in one list: the title has only a type, the
    // body a type and the index 1, the date a type, a size and the index 2.
    EXPECT_EQ(master.all("//p:ph/@*"),
              (Strings{"title", "body", "1", "dt", "half", "2", "ftr", "quarter", "3", "sldNum", "quarter", "4"}));
    EXPECT_EQ(master.count("//p:sp[p:spPr/a:prstGeom and p:txBody/a:bodyPr/@lIns]"), 5);
    EXPECT_EQ(master.all("//a:fld/a:t"), (Strings{"2007-07-13", "\u2039#\u203A"}));
    EXPECT_EQ(master.all("//p:bodyStyle//a:buChar/@char"), (Strings{"\u25CF", "-", "\u25CF", "-", "\u00BB"}));
    EXPECT_EQ(master.all("//p:titleStyle//@*"),
              (Strings{"ctr", "0", "0", "914400", "ko-KR", "0", "4400", "0", "000000", "SimSun", "SimSun"}));
    // The fifth level has the zero-based number 4 and a margin of 4 * 457200 = 1828800 EMU, half
    // an inch for each level above it.
    EXPECT_EQ(master.all("//p:otherStyle/a:lvl5pPr//@*"), (Strings{"4", "1828800", "0", "914400", "ko-KR", "0"}));
}

TEST_F(PptxWriter, WritesTheElevenStandardLayouts) {
    const struct {
        const char* type;
        int placeholders;
        bool listStyles;
    } layouts[] = {
        {"title", 5, true},       {"obj", 5, false},       {"secHead", 5, true},         {"twoObj", 6, true},
        {"twoTxTwoObj", 8, true}, {"titleOnly", 4, false}, {"blank", 3, false},          {"objTx", 6, true},
        {"picTx", 6, true},       {"vertTx", 5, false},    {"vertTitleAndTx", 5, false},
    };
    const Archive archive = save();
    for (int number = 0; const auto& [type, placeholders, listStyles] : layouts) {
        SCOPED_TRACE(type);
        // The number is raised before use, so the checks below see it counted from 1, like the
        // part names.
        const Xml layout = archive.xml(layoutPart(++number));
        EXPECT_EQ(layout.text("/*/@type"), type);
        // Only layout 7, the blank one, hides the shapes of the master.
        EXPECT_EQ(layout.count("/*[@showMasterSp=0]"), number == 7 ? 1 : 0);
        EXPECT_EQ(layout.count("//p:sp"), placeholders);
        // A layout has as many list styles as placeholders, or none at all.
        EXPECT_EQ(layout.count("//a:lstStyle"), listStyles ? placeholders : 0);
        // The id runs one ahead of the number in the name: in the title layout the last of five
        // placeholders has the id 6 and is called "Slide Number Placeholder 5".
        EXPECT_EQ(
            layout.all("//p:sp[last()]//p:cNvPr/@*"),
            (Strings{std::to_string(placeholders + 1), "Slide Number Placeholder " + std::to_string(placeholders)}));
    }

    const Xml section = archive.xml(layoutPart(3));
    EXPECT_EQ(section.all("//p:sp[2]//a:defRPr/@sz"),
              (Strings{"2000", "1800", "1600", "1400", "1400", "1400", "1400", "1400", "1400"}));
    // The ninth level follows the same rule as the levels of the master: 8 * 457200 = 3657600.
    EXPECT_EQ(section.all("//a:lvl9pPr/@*"), (Strings{"3657600", "0"}));
}

TEST_F(PptxWriter, AFailedSaveLeavesNothingBehind) {
    EXPECT_EQ(CPptxWriter(0).save(target), SaveResult::Failed);

    addPicture(0, "background", kWholePage);
    setCancelled(true);
    EXPECT_EQ(writer.save(target), SaveResult::Failed);
    // Cleared so that the next save fails because of its empty picture and not because of the
    // cancelled job.
    setCancelled(false);

    addPicture(1, {});
    EXPECT_EQ(writer.save(target), SaveResult::Failed);

    // Checked after all three failures: neither working files nor a partial presentation may
    // remain.
    EXPECT_EQ(workDir.files(), Strings{});
    EXPECT_EQ(outputDir.files(), Strings{});
}

TEST(PresetShapes, ASharedNumberMeansTheFirstNameButOneMeansTheRectangle) {
    const std::pair<int, const char*> cases[] = {
        {1, "rect"},    {20, "line"}, {53, "leftRightRibbon"}, {-1, "cornerTabs"}, {62, "wedgeRoundRectCallout"},
        {328, nullptr},
    };
    // A number without a name gives a null pointer, which EXPECT_STREQ compares without reading
    // through it.
    for (const auto& [type, name] : cases)
        EXPECT_STREQ(pptx::presetShapeName(type), name);
}

}  // namespace
}  // namespace lumvex::test
