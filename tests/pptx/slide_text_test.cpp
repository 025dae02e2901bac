/*
 * Checks how lines of styled text become DrawingML paragraphs: which items share a run, how font
 * sizes, typefaces and spacing are converted, and how tall spacers are split. Tests register
 * styles and paragraph attributes with the writer first, then refer to them by the index they get
 * back. Style 0 is there from the start, in Arial.
 */
#include <cmath>

#include "pptx_fixture.h"

namespace lumvex::test {
namespace {

class SlideText : public PptxFixture {
protected:
    int style(const CFontInfo& font) { return writer.addTextAttr({font}); }

    // Adds a line without text, so that only its paragraph attributes show in the slide.
    void addSpacer(const CParaAtt& attributes) {
        CLineInfo item;
        item.setParaAttIndex(writer.addParaAtt(attributes));
        frame(0, kTextFrame, CFrameKind::FlowText).addLine(std::move(item));
    }

    static CParaAtt exactly(double twips) { return {.lineSpacingRule = LineSpacingRule::Exact, .lineSpacing = twips}; }
};

TEST_F(SlideText, NeighboursInOneStyleShareARun) {
    const int red = style({"Arial", 12, 0x0000FF, {.bold = true, .italic = true, .underline = true, .strike = true}});
    // No style has index 99, so that item is dropped, yet it still parts its neighbours: "c" and
    // "d" stay two runs.
    addParagraph(0, {{0, "\t\t"}, {0, "A<b"}, {red, "c"}, {99, "lost"}, {red, "d"}});
    const Xml slide = saveFirstSlide();

    EXPECT_EQ(slide.all("//a:t"), (Strings{"\t\tA<b", "c", "d"}));
    EXPECT_EQ(slide.all("//a:r[2]/a:rPr//@*"),
              (Strings{"en-US", "ko-KR", "0", "0", "1200", "sng", "1", "1", "sngStrike", "FF0000", "Arial"}));
    EXPECT_EQ(slide.all("//a:endParaRPr//@*"),
              (Strings{"ko-KR", "en-US", "0", "0", "1200", "sng", "1", "1", "sngStrike"}));
}

TEST_F(SlideText, SizesAreTruncatedAndKeptInRange) {
    for (const float size : {10.25f, 9.99f, 9.997f, 0.2f, 1e30f, std::nanf("")})
        addParagraph(0, {{style({"Arial", size}), "x"}});
    // Sizes are in hundredths of a point, held between 100 and 400000. 9.997 gives 1000, and NaN
    // ends at the lower limit.
    EXPECT_EQ(saveFirstSlide().all("//a:rPr/@sz"), (Strings{"1025", "999", "1000", "100", "400000", "100"}));
}

TEST_F(SlideText, ANameInFullWidthLettersIsAnEastAsianOne) {
    addParagraph(0, {{style({"ＭＳ", 9}), "first"}, {style({"ＭＳ", 10}), "same name"}});
    EXPECT_EQ(saveFirstSlide().all("//a:r[a:rPr/a:ea]/a:t"), (Strings{"first", "same name"}));
}

TEST_F(SlideText, AChangeOfFontOrAnEastAsianNameSetsTheEastAsianTypefaceToo) {
    // The typeface is compared with that of the previous run, even across paragraphs: "same"
    // differs only in size and gets no a:ea, while "Hangul" gets one for its name alone.
    addParagraph(0, {{0, "first"}, {style({"R&\"D\"", 9}), "changed"}});
    addParagraph(0, {{style({"R&\"D\"", 10}), "same"},
                     {style({"맑은 고딕", 9}), "changed again"},
                     {style({"맑은 고딕", 10}), "Hangul"}});
    addParagraph(0, {});
    const Xml slide = saveFirstSlide();

    EXPECT_EQ(slide.all("//a:r[a:rPr/a:ea]/a:t"), (Strings{"changed", "changed again", "Hangul"}));
    EXPECT_EQ(slide.text("//a:r[a:t='same']//a:latin/@typeface"), "R&\"D\"");
    EXPECT_EQ(slide.all("//a:endParaRPr/*/@typeface"), (Strings{"Arial", "Arial"}));
}

TEST_F(SlideText, SpacingIsInWholePointsOrPercent) {
    for (const CParaAtt& attributes : {exactly(290), exactly(250.9), exactly(9), CParaAtt{.lineSpacing = 240}})
        addSpacer(attributes);
    addSpacer({.alignment = ParaAlignment::Distributed,
               .firstLineIndent = -360,
               .leftIndent = 720,
               .lineSpacingRule = LineSpacingRule::AtLeast,
               .spaceBefore = 30,
               .spaceAfter = 10});
    const Xml slide = saveFirstSlide();

    // Twips become whole points, halves going up: 290 / 20 = 14.5 gives 1500. 9 twips round to
    // zero and leave no spcPts.
    EXPECT_EQ(slide.all("//a:lnSpc/a:spcPts/@val"), (Strings{"1500", "1300"}));
    EXPECT_EQ(slide.all("//a:lnSpc/a:spcPct/@val"), Strings{"204000"});
    EXPECT_EQ(slide.all("//a:p[5]/a:pPr//@*"), (Strings{"685800", "-228600", "15240", "dist", "200", "100"}));
}

TEST_F(SlideText, ASpacerTooHighForOneLineIsSplit) {
    addSpacer(exactly(1584 * 20));
    addSpacer(exactly(4000 * 20));
    // 158400 is the most that one spcPts may hold, so 4000 points become 1584 + 1584 + 832.
    EXPECT_EQ(saveFirstSlide().all("//a:lnSpc/a:spcPts/@val"), (Strings{"158400", "158400", "158400", "83200"}));
}

TEST_F(SlideText, AnAbsurdHeightDoesNotSwellTheSlide) {
    addSpacer(exactly(2e9));
    const Xml slide = saveFirstSlide();

    // 2e9 twips are 100 million points, which would take over 63000 paragraphs of 1584 points
    // each.
    EXPECT_LT(slide.count("//a:p"), 100);
    EXPECT_EQ(slide.count("//a:spcPts[@val > 158400]"), 0);
}

}  // namespace
}  // namespace lumvex::test
