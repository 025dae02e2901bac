#include "epub_fixture.h"

namespace lumvex {
namespace {

using test::lineOf;
using test::spanOf;
using test::Strings;
using testing::HasSubstr;
using EpubPage = test::EpubFixture;

TEST_F(EpubPage, PlacesPicturesBehindOrAboveTheTextAndSkipsThoseWithoutAFile) {
    addPicture("background.jpg");
    EXPECT_TRUE(writer.addPicture({0, 0, 9, 9}, "", "", kDpi, false));
    addPicture("photo.jpg", {150, 200, 350, 600}, false);
    const test::Xml page = savePage();

    EXPECT_EQ(page.all("/html/body/div/div/@style"),
              (Strings{"position:absolute; top:0.000000em; left:0.000000em; z-index:-1;",
                       "position:absolute; top:3.000000em; left:2.250000em; z-index:10000;"}));
    EXPECT_EQ(page.all("//img/@style"), (Strings{"width:37.187500em;height:52.625000em;min-height:52.625000em;",
                                                 "width:3.000000em;height:6.000000em;min-height:6.000000em;"}));
}

TEST_F(EpubPage, KeepsAllThatItHoldsInABoxOfItsOwnSize) {
    // A page of 600 by 400 points, with a line that runs far past its right edge, a picture and a text box.
    writer.setPageSize(1, kDpi, 2500, 1667);
    addPicture("background.jpg", {0, 0, 2500, 1667});
    writer.addFlowText({lineOf("far", {2000, 100, 9000, 150})}, {{.lineIndex = 0}}, {0, 0, 2500, 1667}, true);
    writer.addTextFrame({lineOf("boxed", {0, 0, 200, 50})}, {{.lineIndex = 0}}, {36, 48, 200, 400});
    const test::Xml page = savePage();

    // The box cuts off what runs past it, so the page keeps its size; what it holds is placed from its corner.
    EXPECT_EQ(page.all("/html/body/*"), Strings{"farboxed"});
    EXPECT_EQ(page.all("/html/body/div/@style"),
              Strings{"position:relative; width:37.500000em; height:25.000000em; overflow:hidden;"});
    EXPECT_EQ(page.count("/html/body/div/div[img]"), 1);
    EXPECT_EQ(page.all("/html/body/div/p[span]"), Strings{"far"});
    EXPECT_EQ(page.all("/html/body/div/div/p[span]"), Strings{"boxed"});
}

TEST_F(EpubPage, StacksParagraphsUpToWhereTheTextStood) {
    const QList<GridCell> cells{{.lineIndex = 0}, {.column = 1, .lineIndex = 1}, {.row = 1, .lineIndex = 2}};
    writer.addFlowText({}, {}, {0, 0, 2480, 200}, false);
    writer.addFlowText(
        {lineOf("a", {0, 300, 50, 340}), lineOf("b", {60, 310, 69, 350}), lineOf("flat", {0, 350, 9, 350})}, cells,
        {0, 200, 2480, 600}, false);
    writer.addFlowText({lineOf("last", {0, 600, 50, 650})}, {{.lineIndex = 0}}, {0, 600, 2480, 3508}, true);
    const test::Xml page = savePage();

    // The gap between "a" and "b" parts two words.
    EXPECT_EQ(page.all("/html/body/div/p"), (Strings{"", "", "a b", "flat", "", "last"}));
    // The flat row takes the least height, 0.1 pt, in whole 64ths of a point: 7/64.
    EXPECT_EQ(page.all("//p/@style"), (Strings{"height:3.000000em;", "height:1.500000em;", "height:0.750000em;",
                                               "height:0.006836em;", "height:3.743165em;", "height:0.750000em;"}));
}

TEST_F(EpubPage, MovesAColumnIntoABoxOfItsOwnOnlyAtAGutter) {
    const struct {
        QList<TextLine> lines;
        int flow;
        Strings box;
    } cases[] = {
        {test::justifiedRows(), 3, {}},
        {test::twoColumnRows(), 4, {"right", "right", "right", "right"}},
    };
    for (const auto& [lines, flow, box] : cases) {
        CEpubWriter book;
        ASSERT_TRUE(book.create(1));
        book.setPageSize(1, kDpi, 2480, 3508);
        QList<GridCell> rows;
        for (int row = 0; row < lines.size(); ++row)
            rows.append({.row = row, .lineIndex = row});
        EXPECT_TRUE(book.addFlowText(lines, rows, {0, 0, 2480, 3508}, true));
        const QString path = outputDir.path("columns.epub");
        ASSERT_TRUE(book.save(path));
        const test::Xml page = test::Archive(path).xml("OPS/page-001.html");

        EXPECT_EQ(page.count("/html/body/div/p[span]"), flow);
        EXPECT_EQ(page.all("/html/body/div/div/p[span]"), box);
    }
}

TEST_F(EpubPage, PartsRunsWithASpaceWhereThePdfSetsThemAWordSpaceApart) {
    // 10-point text at 300 dpi: 15 pixels are a third of an em, 3 pixels a kern.
    writer.addFlowText({lineOf({spanOf("one", {0, 0, 100, 50}), spanOf("two", {115, 0, 200, 50}),
                                spanOf("s", {203, 0, 220, 50}), spanOf(" three", {235, 0, 400, 50})})},
                       {{.lineIndex = 0}}, {0, 0, 2480, 3508}, true);
    const test::Xml page = savePage();

    EXPECT_EQ(page.all("//p/span[text()]"), (Strings{"one", " ", "two", "s", " three"}));
}

/// The lengths of `styles` that follow `name`, in points.
std::vector<double> pointsAfter(const Strings& styles, const std::string& name) {
    std::vector<double> points;
    for (const std::string& style : styles) {
        const size_t at = style.find(name);
        points.push_back(at == std::string::npos ? 0 : std::stod(style.substr(at + name.size())) * 16);
    }
    return points;
}

TEST_F(EpubPage, StacksHeightsThatAReaderAddsUpWithoutLoss) {
    // 120 lines of 6 pt, 6.48 pt apart: a reader cuts every height down to a 64th of a pixel, a point here.
    QList<TextLine> lines;
    QList<GridCell> cells;
    for (int i = 0; i < 120; ++i) {
        lines.append(lineOf("line", {0, 27 * i, 100, 27 * i + 25}));
        cells.append({.row = i, .lineIndex = i});
    }
    writer.addFlowText(lines, cells, {0, 0, 2480, 3508}, true);
    const test::Xml page = savePage();

    double reached = 0;
    for (const double height : pointsAfter(page.all("//p/@style"), "height:"))
        reached += std::floor(height * 64) / 64;
    EXPECT_NEAR(reached, (27 * 119 + 25) * 0.24, 1.0 / 64);
}

TEST_F(EpubPage, CountsABaselineFromWhereItsParagraphStarts) {
    // The second row begins 20 px above the end of the first, as a line of the next column may: its paragraph starts
    // where the first ends, and its baseline, 390 px down, lies 7.2 pt below that.
    TextSpan first = spanOf("first", {0, 300, 100, 360});
    TextSpan second = spanOf("second", {1300, 340, 1400, 400});
    first.ascent = second.ascent = 50;
    writer.addFlowText({lineOf({first}), lineOf({second})}, {{.lineIndex = 0}, {.row = 1, .lineIndex = 1}}, {}, true);
    const test::Xml page = savePage();

    const std::vector<double> struts = pointsAfter(page.all("//p/span[1]/@style"), "height:");
    ASSERT_EQ(struts.size(), 2u);
    EXPECT_NEAR(struts[1] - 16, 7.2, 0.01);
}

TEST_F(EpubPage, StylesRunsAndPadsThemInEmsOfTheirOwnSize) {
    TextSpan styled = spanOf("<a>", {25, 0, 100, 50});
    styled.fontSize = 12;
    styled.bold = styled.italic = styled.underline = true;
    styled.red = 255;
    styled.fontName = "Times New Roman";
    styled.generic = GenericFamily::Serif;
    TextSpan sizeless = spanOf("c", {210, 0, 310, 50});
    sizeless.fontSize = 0;
    writer.addFlowText({lineOf({styled, spanOf("b", {90, 0, 200, 50}), sizeless})}, {{.lineIndex = 0}}, {}, true);
    const test::Xml page = savePage();

    // The gap before "c" is a space as wide as the gap, in ems of its own size; a size of 0 gives it none.
    EXPECT_EQ(page.all("//p/span[position() > 1]"), (Strings{"<a>", "b", " ", "c"}));
    EXPECT_EQ(page.all("//p/span[position() > 1]/@style"),
              (Strings{"text-decoration:underline;font-style: italic;font-weight: bold;font-family:Times New Roman, "
                       "serif;font-size:0.750000em;color:#FF0000;padding-left:0.500000em;display:inline-block;"
                       "min-width:1.500000em;",
                       "font-family:Arial, sans-serif;font-size:0.625000em;color:#000000;display:inline-block;"
                       "min-width:2.640000em;",
                       "font-family:Arial, sans-serif;font-size:0.000000em;color:#000000;display:inline-block;"
                       "white-space:pre;",
                       "font-family:Arial, sans-serif;font-size:0.000000em;color:#000000;"}));
}

TEST_F(EpubPage, PutsTheRunsOfAParagraphOnTheirOwnBaselines) {
    // At 300 dpi: a line whose baseline lies at 350 px, with a run of 5 pt whose box starts 10 px higher, at the
    // paragraph's top, and whose baseline stands 25 px (6 pt) higher, and a monospaced run of 4 characters in 10 pt
    // that takes 120 px.
    TextSpan word = spanOf("word", {0, 300, 100, 360});
    word.ascent = 50;
    TextSpan raised = spanOf("2", {100, 290, 110, 320});
    raised.fontSize = 5;
    raised.ascent = 35;
    TextSpan code = spanOf("code", {110, 300, 230, 360});
    code.generic = GenericFamily::Monospace;
    code.ascent = 50;
    writer.addFlowText({lineOf({word, raised, code})}, {{.lineIndex = 0}}, {}, true);
    const test::Xml page = savePage();

    // The strut reaches 60 px (14.4 pt) below the paragraph's top and the style sheet's lift of 16 pt above it, so
    // the line, whose text has no height of its own, begins 16 pt above the paragraph and its baseline lies 14.4 pt
    // below.
    // The paragraph starts at the 64th of a point nearest the run's top, 1/160 pt higher.
    EXPECT_EQ(page.text("//p[span][1]/span[1]/@style"), "display:inline-block;height:1.900391em;");
    EXPECT_EQ(page.text("//p[span][1]/span[1]"), "");
    // The raised figure is a word of its own, parted from the words beside it by spaces of no size.
    EXPECT_EQ(page.all("//p[span][1]/span[@style = 'font-size:0;']").size(), 2u);
    const Strings styles = page.all("//p[span][1]/span[position() > 1][not(@style = 'font-size:0;')]/@style");
    ASSERT_EQ(styles.size(), 3u);
    EXPECT_THAT(styles[0], testing::Not(HasSubstr("vertical-align")));
    EXPECT_THAT(styles[1], HasSubstr("vertical-align:1.200000em;"));  // 6 pt in ems of 5 pt
    // 7.2 pt a character, where the usual monospaced faces take 0.6 of 10 pt.
    EXPECT_THAT(styles[2], HasSubstr("letter-spacing:0.120000em;"));
}

TEST_F(EpubPage, ATextBoxMeasuresFromItsOwnCorner) {
    writer.addFlowText({}, {}, {0, 0, 2480, 1000}, false);
    writer.addTextFrame({}, {}, {0, 0, 9, 9});
    writer.addTextFrame({lineOf("boxed", {0, 100, 200, 150})}, {{.lineIndex = 0}}, {36, 48, 200, 400});
    const test::Xml page = savePage();

    EXPECT_EQ(page.all("/html/body/div/div/@style"),
              Strings{"position:absolute; top:3.000000em; left:2.250000em; z-index:20000;"});
    EXPECT_EQ(page.all("/html/body/div/div/p/@style"), (Strings{"height:1.500000em;", "height:0.750000em;"}));
    EXPECT_EQ(page.text("/html/body/div/div/p[2]"), "boxed");
}

}  // namespace
}  // namespace lumvex
