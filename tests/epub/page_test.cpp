#include "epub_fixture.h"

namespace lumvex {
namespace {

using test::lineOf;
using test::spanOf;
using test::Strings;
using EpubPage = test::EpubFixture;

TEST_F(EpubPage, PlacesPicturesBehindOrAboveTheTextAndSkipsThoseWithoutAFile) {
    addPicture("background.jpg");
    EXPECT_TRUE(writer.addPicture({0, 0, 9, 9}, "", "", kDpi, false));
    addPicture("photo.jpg", {150, 200, 350, 600}, false);
    const test::Xml page = savePage();

    EXPECT_EQ(page.all("//div/@style"),
              (Strings{"position:absolute; top:0.000000em; left:0.000000em; z-index:-1;",
                       "position:absolute; top:3.000000em; left:2.250000em; z-index:10000;"}));
    EXPECT_EQ(page.all("//img/@style"), (Strings{"width:37.187500em;height:52.625000em;min-height:52.625000em;",
                                                 "width:3.000000em;height:6.000000em;min-height:6.000000em;"}));
}

TEST_F(EpubPage, StacksParagraphsUpToWhereTheTextStood) {
    const QList<GridCell> cells{{.lineIndex = 0}, {.column = 1, .lineIndex = 1}, {.row = 1, .lineIndex = 2}};
    writer.addFlowText({}, {}, {0, 0, 2480, 200}, false);
    writer.addFlowText(
        {lineOf("a", {0, 300, 50, 340}), lineOf("b", {90, 310, 99, 350}), lineOf("flat", {0, 350, 9, 350})}, cells,
        {0, 200, 2480, 600}, false);
    writer.addFlowText({lineOf("last", {0, 600, 50, 650})}, {{.lineIndex = 0}}, {0, 600, 2480, 3508}, true);
    const test::Xml page = savePage();

    EXPECT_EQ(page.all("/html/body/p"), (Strings{"", "", "ab", "flat", "", "last"}));
    EXPECT_EQ(page.all("//p/@style"), (Strings{"height:3.000000em;", "height:1.500000em;", "height:0.750000em;",
                                               "height:0.006250em;", "height:3.743750em;", "height:0.750000em;"}));
}

TEST_F(EpubPage, StylesRunsAndPadsThemInEmsOfTheirOwnSize) {
    TextSpan styled = spanOf("<a>", {25, 0, 100, 50});
    styled.fontSize = 12;
    styled.bold = styled.italic = styled.underline = true;
    styled.red = 255;
    styled.fontName = "Times New Roman";
    styled.generic = GenericFamily::Serif;
    TextSpan sizeless = spanOf("c", {300, 0, 400, 50});
    sizeless.fontSize = 0;
    writer.addFlowText({lineOf({styled, spanOf("b", {90, 0, 200, 50}), sizeless})}, {{.lineIndex = 0}}, {}, true);
    const test::Xml page = savePage();

    EXPECT_EQ(page.all("//span"), (Strings{"<a>", "b", "c"}));
    EXPECT_EQ(page.all("//span/@style"),
              (Strings{"text-decoration:underline;font-style: italic;font-weight: bold;font-family:Times New Roman, "
                       "serif;font-size:0.750000em;color:#FF0000;padding-left:0.500000em;display:inline-block;"
                       "min-width:1.500000em;",
                       "font-family:Arial, sans-serif;font-size:0.625000em;color:#000000;display:inline-block;"
                       "min-width:2.640000em;",
                       "font-family:Arial, sans-serif;font-size:0.000000em;color:#000000;"}));
}

TEST_F(EpubPage, ATextBoxMeasuresFromItsOwnCorner) {
    writer.addFlowText({}, {}, {0, 0, 2480, 1000}, false);
    writer.addTextFrame({}, {}, {0, 0, 9, 9});
    writer.addTextFrame({lineOf("boxed", {0, 100, 200, 150})}, {{.lineIndex = 0}}, {36, 48, 200, 400});
    const test::Xml page = savePage();

    EXPECT_EQ(page.all("//div/@style"), Strings{"position:absolute; top:3.000000em; left:2.250000em; z-index:20000;"});
    EXPECT_EQ(page.all("//div/p/@style"), (Strings{"height:1.500000em;", "height:0.750000em;"}));
    EXPECT_EQ(page.text("//div/p[2]"), "boxed");
}

}  // namespace
}  // namespace lumvex
