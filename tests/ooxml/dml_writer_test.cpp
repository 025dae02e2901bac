/*
 * Checks the DrawingML written for fills, lines, pictures, shapes, groups and text. A test calls
 * parent() for a fresh root, hands it to the writer and reads the result as outline() text or
 * through XPath on xml(). The fixture's writer is made for presentations; tests of other hosts
 * build their own. The writer keeps settings and some state between calls, and the cancel flag
 * lies outside it, so the order of calls within a test matters.
 */
#include <QRegularExpression>

#include <gmock/gmock.h>

#include "base/job_state.h"
#include "ooxml/dml_writer.h"
#include "ooxml/xml_document.h"
#include "support/files.h"
#include "support/xml.h"

namespace lumvex::test {
namespace {

using enum DMLHostKind;

class DmlWriter : public testing::Test {
protected:
    // Runs after a failed assertion too, so a cancel set by one test can't reach the next.
    ~DmlWriter() override { resetJobState(); }

    /// Starts afresh and returns the element to write under.
    COgXmlElement& parent() {
        root_ = &document.createRootElement("root", {xmlns::kA, xmlns::kP, xmlns::kR, xmlns::kXdr});
        return *root_;
    }

    // Needs an earlier call of parent(), since root_ is null until then; outline() does too.
    Xml xml() const {
        std::string text;
        root_->writeElement(text);
        return Xml(text);
    }

    /// What was written, in short: `ln w=0(noFill)` for `<a:ln w="0"><a:noFill></a:noFill></a:ln>`.
    std::string outline() const {
        std::string text;
        root_->writeChildren(text);
        QString result = QString::fromStdString(text);
        // Closing tags have to go before '>' becomes '(', or the pattern would no longer find
        // their end. An empty element then ends in '()' and is cut to its bare name, and a comma
        // before ')' or at the end is dropped, so '(noFill,),' becomes '(noFill)'. Prefixes other
        // than a: stay.
        result.replace(QRegularExpression("</[^>]*>"), "),").replace(" />", ",").replace('>', '(');
        result.remove(QRegularExpression(R"(<(a:)?|"|\(\))")).remove(QRegularExpression(R"(,(?=\)|$))"));
        return result.toStdString();
    }

    COgXmlDocument document;
    COgDMLWriter writer{Presentation};

private:
    COgXmlElement* root_ = nullptr;
};

TEST_F(DmlWriter, AFillIsTheFirstKindThatIsSet) {
    using enum COgDMLColorTransform::Code;
    // A transform without a value is written without val, while a value of 0 is written, as in
    // shade val=0.
    const COgDMLColor scheme{
        .kind = COgDMLColor::Kind::Scheme, .schemeValue = "tx1", .transforms = {{Gamma}, {Shade, 0}, {InverseGamma}}};
    const COgDMLGradient linear{.stops = {{50000.9, {.rgb = 0xFF, .alpha = 7}}, {100000, scheme}},
                                .linear = {{.scaled = true}},
                                .fillToRect = COgDMLRelativeRect{}};
    const COgDMLGradient round{.rotateWithShape = true, .path = "circle", .fillToRect = {{.top = 5}}};
    const COgDMLBlip blip{.relationshipId = "rId2", .luminance = true, .hasSourceRect = true, .tile = true};

    // A pattern goes before a gradient, a gradient before a blip and a blip before plain colours.
    // Colours hold red in the low byte and lose their top byte, so 0xAA123456 gives 563412. A stop
    // at 50000.9 is cut to 50000, and the linear gradient leaves its fillToRect unwritten.
    const std::pair<COgDMLFill, const char*> cases[] = {
        {{}, "noFill"},
        {{.foreground = 0xAA123456, .alpha = 9}, "solidFill(srgbClr val=563412(alpha val=9))"},
        {{.background = 0xFF}, "solidFill(srgbClr val=000000)"},
        {{.patternPreset = "pct5", .gradient = linear, .background = 0xFF},
         "pattFill prst=pct5(fgClr(srgbClr val=000000),bgClr(srgbClr val=FF0000))"},
        {{.gradient = linear, .blip = blip},
         "gradFill(gsLst(gs pos=50000(srgbClr val=FF0000(alpha val=7)),"
         "gs pos=100000(schemeClr val=tx1(gamma,shade val=0,invGamma))),lin scaled=1)"},
        {{.gradient = {{.stops = {{0, {.kind = COgDMLColor::Kind::System}}}}}}, "gradFill(gsLst(gs pos=0))"},
        {{.gradient = round}, "gradFill rotWithShape=1(path path=circle(fillToRect t=5))"},
        {{.blip = blip, .foreground = 0}, "blipFill(blip r:embed=rId2(lum),srcRect,stretch)"},
    };
    for (const auto& [fill, expected] : cases) {
        writer.writeFill(parent(), fill);
        EXPECT_EQ(outline(), expected);
    }

    // The tile flag gives a:tile for a spreadsheet, where the presentation writer above wrote
    // stretch from the same blip.
    COgDMLWriter(Spreadsheet).writeFill(parent(), {.blip = blip});
    EXPECT_EQ(xml().names("//a:blipFill/*"), (Strings{"a:blip", "a:srcRect", "a:tile"}));
}

TEST_F(DmlWriter, ALineShowsOnlyWithADashOrACompoundType) {
    const COgDMLLine dashed{.color = 0, .width = {}, .dashPreset = "dot"};
    // The first case gets noFill despite its colour, and its cap and line end are dropped. The
    // dotted line has no w because its width is empty rather than 0. A compound type without a
    // dash brings a prstDash with no value, and flat itself writes no cmpd.
    const std::pair<COgDMLLine, const char*> cases[] = {
        {{.color = 0xFF, .cap = "rnd", .headEnd = COgDMLLineEnd{}}, "ln w=0(noFill)"},
        {dashed, "ln(solidFill(srgbClr val=000000),prstDash val=dot)"},
        {{.compound = "flat"}, "ln w=0(noFill,prstDash)"},
        {{.elementName = "a:lnL", .cap = "rnd", .compound = "dbl", .tailEnd = {{"arrow", "sm", "lg"}}},
         "lnL w=0 cap=rnd cmpd=dbl(noFill,prstDash,tailEnd type=arrow w=sm len=lg)"},
    };
    for (const auto& [line, expected] : cases) {
        writer.writeLine(parent(), line);
        EXPECT_EQ(outline(), expected);
    }

    // Writing a shape with this flag changes the line that follows: the dashed line from above now
    // ends in round in place of prstDash. The writer carries that state, so the shape has to be
    // written first.
    COgDMLShape textShape;
    textShape.hasTextFlag = true;
    ASSERT_TRUE(writer.writeShapeTree(parent(), textShape));
    writer.writeLine(parent(), dashed);
    EXPECT_EQ(outline(), "ln(solidFill(srgbClr val=000000),round)");
}

TEST_F(DmlWriter, APictureSpeaksTheDialectOfItsHost) {
    COgDMLPicture picture({.id = 3, .name = "A&B", .hyperlinkId = "rId9"}, "rId5");
    picture.nvPicPr.nvPr = {.userDrawn = true, .placeholder = {{.type = "pic", .vertical = true}}};

    writer.writePicture(parent(), picture);
    EXPECT_EQ(outline(),
              "p:pic(p:nvPicPr(p:cNvPr id=3 name=A&amp;B(hlinkClick r:id=rId9),p:cNvPicPr(picLocks noChangeAspect=1),"
              "p:nvPr userDrawn=1(p:ph type=pic orient=vert)),p:blipFill(blip r:embed=rId5,stretch(fillRect)),"
              "p:spPr(xfrm,prstGeom prst=rect(avLst),noFill))");

    // The root doesn't declare the pic prefix, so the element carries the namespace itself. The
    // hyperlink and the nvPr element with its placeholder are left out for this host.
    COgDMLWriter(WordProcessing).writeGraphic(parent(), {.data = std::make_unique<COgDMLPicture>(picture)});
    EXPECT_EQ(outline(),
              "graphic(graphicData uri=http://schemas.openxmlformats.org/drawingml/2006/picture("
              "pic:pic xmlns:pic=http://schemas.openxmlformats.org/drawingml/2006/picture(pic:nvPicPr("
              "pic:cNvPr id=3 name=A&amp;B,pic:cNvPicPr(picLocks noChangeAspect=1 noChangeArrowheads=1)),"
              "pic:blipFill(blip r:embed=rId5,stretch(fillRect)),pic:spPr(xfrm,prstGeom prst=rect(avLst),noFill))))");
}

TEST_F(DmlWriter, PresetsGetTheirAdjustValues) {
    // A preset wins over a custom geometry. Its default adjust values are written unless one is
    // given, as 5000 replaces 16667. A rotation of 5400000 is 90 degrees in steps of 1/60000; with
    // it, a horizontal flip changes the third value of downArrowCallout from 17026 to 24838.
    const std::pair<COgDMLShapeProperties, Strings> cases[] = {
        {{.presetGeometry = {{""}}, .customGeometry = COgDMLCustomGeometry{.isDefaultGeometry = true}}, {"rect"}},
        {{.presetGeometry = {{"roundRect"}}}, {"roundRect", "val 16667"}},
        {{.presetGeometry = {{"roundRect", 5000}}}, {"roundRect", "val 5000"}},
        {{.presetGeometry = {{"upDownArrow"}}}, {"upDownArrow", "val 50000", "val 20000"}},
        {{.rotation = 5400000, .flipHorizontal = true, .presetGeometry = {{"downArrowCallout"}}},
         {"downArrowCallout", "val 25000", "val 25000", "val 24838", "val 80773"}},
        {{.rotation = 5400000, .presetGeometry = {{"downArrowCallout"}}},
         {"downArrowCallout", "val 25000", "val 25000", "val 17026", "val 80773"}},
    };
    for (const auto& [properties, expected] : cases) {
        writer.writeShapeProperties(parent(), properties);
        EXPECT_EQ(xml().all("//@prst | //@fmla"), expected);
    }
}

TEST_F(DmlWriter, ACustomGeometryIsTheDefaultOnePreparedOrMadeOfPaths) {
    writer.writeShapeProperties(parent(), {.customGeometry = COgDMLCustomGeometry{.isDefaultGeometry = true}});
    EXPECT_EQ(xml().names("//a:custGeom/*"),
              (Strings{"a:avLst", "a:gdLst", "a:ahLst", "a:cxnLst", "a:rect", "a:pathLst"}));
    EXPECT_EQ(xml().names("//a:path[@stroke=0]/*"), (Strings{"a:moveTo", "a:cubicBezTo", "a:lnTo", "a:close"}));

    using enum COgDMLPathChildItem::Command;
    // Holds both prepared lists and a path, because the hosts choose differently: the presentation
    // writer takes the lists and the text rectangle and leaves pathLst empty, while the
    // spreadsheet writer puts out just the path.
    const COgDMLCustomGeometry geometry{.hasTextRect = true,
                                        .gdLst = &document.createElement("a:gdLst"),
                                        .ahLst = &document.createElement("a:ahLst"),
                                        .paths = {{.width = 9, .commands = {{MoveTo, {{1, 2}}}, {Close}}}}};
    writer.writeShapeProperties(parent(), {.customGeometry = geometry});
    EXPECT_EQ(outline(), "p:spPr(xfrm,custGeom(gdLst,ahLst,rect l=l t=t r=r b=b,pathLst))");
    COgDMLWriter(Spreadsheet).writeShapeProperties(parent(), {.customGeometry = geometry});
    EXPECT_EQ(outline(), "xdr:spPr(xfrm,custGeom(pathLst(path w=9(moveTo(pt x=1 y=2),close))))");
}

TEST_F(DmlWriter, TheShortFormSettingsCountOnlyInThatMode) {
    using enum ShapePropertiesOptions::Mode;
    // Full mode ignores both settings. In ShortForm mode, shortForm drops the line and a
    // shortFormId drops the geometry as well; the id counts once it is present, even as 0.
    const struct {
        ShapePropertiesOptions::Mode mode;
        bool shortForm;
        std::optional<int> shortFormId;
        Strings expected;
    } cases[] = {
        {Full, true, 0, {"a:xfrm", "a:prstGeom", "a:ln"}},
        {ShortForm, false, {}, {"a:xfrm", "a:prstGeom", "a:ln"}},
        {ShortForm, true, {}, {"a:xfrm", "a:prstGeom"}},
        {ShortForm, false, 0, {"a:xfrm"}},
    };
    for (const auto& [mode, shortForm, shortFormId, expected] : cases) {
        // Both fields outlast a call on the shared writer, so they are set anew for each case.
        writer.shortForm = shortForm;
        writer.shortFormId = shortFormId;
        writer.writeShapeProperties(parent(), {.presetGeometry = COgDMLPresetGeometry{}, .line = COgDMLLine{}}, {mode});
        EXPECT_EQ(xml().names("/*/p:spPr/*"), expected);
    }
}

TEST_F(DmlWriter, AGroupWritesEachChildByItsKind) {
    // The group and its first child write different parts of this: grpSpPr takes just the
    // transform with childExtent, while the sp leaves childExtent out and adds geometry and
    // shadow.
    const COgDMLShapeProperties placed{.flipVertical = true,
                                       .offset = EmuPoint{-1, 0},
                                       .childExtent = EmuSize{3, 4},
                                       .presetGeometry = COgDMLPresetGeometry{},
                                       .effects = {{COgDMLOuterShadow{.distance = 5, .color = 0xFF}}}};
    COgDMLGroupShape group;
    group.isGroup = true;
    group.shapeProperties = placed;
    group.children.emplace_back(std::make_unique<COgDMLShapeRect>())->shapeProperties = placed;
    group.children.emplace_back(std::make_unique<COgDMLShapeLine>())->shapeType = 20;
    // A picture flagged as a graphic frame is still written as p:pic, but the graphic data below
    // adds no element to the group, so five children yield four elements.
    group.children.emplace_back(std::make_unique<COgDMLPicture>(COgDMLCNvPr{}, "rId1"))->isGraphicFrame = true;
    group.children.emplace_back(std::make_unique<COgDMLGraphicData>())->isGraphicFrame = true;
    group.children.emplace_back(std::make_unique<COgDMLGroupShape>())->isGroup = true;

    ASSERT_TRUE(writer.writeShapeTree(parent(), group));
    EXPECT_EQ(xml().names("/*/p:grpSp/*"),
              (Strings{"p:nvGrpSpPr", "p:grpSpPr", "p:sp", "p:cxnSp", "p:pic", "p:grpSp"}));
    EXPECT_THAT(outline(), testing::HasSubstr("p:grpSpPr(xfrm flipV=1(off x=-1 y=0,chExt cx=3 cy=4)),"
                                              "p:sp(p:nvSpPr(p:cNvPr id=0 name=,p:cNvSpPr,p:nvPr),"
                                              "p:spPr(xfrm flipV=1(off x=-1 y=0),prstGeom prst=rect(avLst),"
                                              "effectLst(outerShdw dist=5(srgbClr val=FF0000)))),"));
    EXPECT_EQ(xml().all("//p:cxnSp/p:style/*/@idx"), (Strings{"1", "0", "0", "minor"}));
    EXPECT_FALSE(COgDMLWriter(Spreadsheet).writeShapeTree(parent(), group));

    // Type 32 outweighs isGroup: the same object now becomes a single p:cxnSp.
    group.shapeType = 32;
    ASSERT_TRUE(writer.writeShapeTree(parent(), group));
    EXPECT_EQ(xml().names("/*/*"), Strings{"p:cxnSp"});
}

TEST_F(DmlWriter, ParagraphsKeepToTheSchema) {
    const COgDMLTextRunPro bare{.color = {}};
    COgDMLField field;
    field.id = "{1}";
    field.text = "7";
    field.paragraphProperties = COgDMLParagraphPro{.noBullet = false, .defaultRunProperties = bare};

    // Numbers are brought into range and cut to whole ones: 90000.7 gives 90000, -5 gives 0, 1e12
    // gives 158400, and sizes of 1 and 999999 give 100 and 400000. Automatic numbering wins over a
    // bullet character. A break drops its text, and a field is written in place of the runs.
    const std::pair<COgDMLParagraph, const char*> cases[] = {
        {{.properties = COgDMLParagraphPro{}, .runs = {{COgDMLTextRunPro{}, "a<b"}, {bare, "unseen", true}}},
         "p(pPr(buFontTx,buNone),r(rPr dirty=0 smtClean=0(solidFill(srgbClr val=000000)),t(a&lt;b)),"
         "br(rPr dirty=0 smtClean=0))"},
        {{.properties = {{.latinLineBreak = false,
                          .lineSpacing = 90000.7,
                          .lineSpacingInPercent = true,
                          .spaceBefore = -5,
                          .spaceAfter = 1e12,
                          .noBullet = false,
                          .bulletColor = 0xFF,
                          .bulletTypeface = "F",
                          .bulletCharacter = '&',
                          .tabList = &document.createElement("a:tabLst"),
                          .defaultRunProperties = bare}}},
         "p(pPr latinLnBrk=0(lnSpc(spcPct val=90000),spcBef(spcPts val=0),spcAft(spcPts val=158400),"
         "buClr(srgbClr val=FF0000),buFont typeface=F,buChar char=&amp;,tabLst,defRPr dirty=0 smtClean=0))"},
        {{.properties = {{.noBullet = false, .autoNumbering = {{.startAt = 3}}, .bulletCharacter = '-'}}},
         "p(pPr(buAutoNum type=arabicPeriod startAt=3))"},
        {{.properties = COgDMLParagraphPro{}, .runs = {{}}, .field = field},
         "p(pPr(defRPr),fld id={1}(pPr(defRPr dirty=0 smtClean=0),t(7)))"},
        {{.runs = {{COgDMLTextRunPro{.size = 1, .strike = true, .color = {}, .line = COgDMLLine{}}}}},
         "p(r(rPr dirty=0 smtClean=0 sz=100(ln w=0(noFill)),t))"},
        {{.endRunProperties =
              {{.lang = "de", .size = 999999, .strike = true, .ea = {{"宋&体", 2}}, .fill = COgDMLFill{}}}},
         "p(endParaRPr lang=ko-KR altLang=en-US dirty=0 smtClean=0 sz=400000 strike=sngStrike("
         "noFill,ea typeface=宋&amp;体 pitchFamily=2))"},
    };
    for (const auto& [paragraph, expected] : cases) {
        writer.writeParagraph(parent(), paragraph);
        EXPECT_EQ(outline(), expected);
    }
}

TEST_F(DmlWriter, ATextBodyNeedsParagraphsAndHeedsACancel) {
    // A top inset of 0 is written because it is set. The list style entry with 2 becomes lvl2pPr,
    // and the one left at its defaults writes nothing.
    COgDMLTextBody body{.bodyProperties = {.topInset = 0,
                                           .warpPreset = "textWave1",
                                           .warpAdjustValues = {{"adj", "val 1"}},
                                           .autofit = COgDMLBodyProperties::Autofit::Shape},
                        .listStyle = COgDMLListStyle{{{{.noBullet = false}, 2}, {}}}};
    // Having no paragraphs is not a failure: the call returns true but writes nothing, not even
    // bodyPr.
    EXPECT_TRUE(writer.writeTextBody(parent(), body));
    EXPECT_EQ(outline(), "");

    body.paragraphs.resize(2);
    EXPECT_TRUE(writer.writeTextBody(parent(), body));
    EXPECT_EQ(outline(),
              "p:txBody(bodyPr tIns=0(prstTxWarp prst=textWave1(avLst(gd name=adj fmla=val 1)),spAutoFit),"
              "lstStyle(lvl2pPr),p,p)");

    // The same body was written successfully just above, so the false result comes from the cancel
    // alone.
    setCancelled(true);
    EXPECT_FALSE(writer.writeTextBody(parent(), body));
}

}  // namespace
}  // namespace lumvex::test
