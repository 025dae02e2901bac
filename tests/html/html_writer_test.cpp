#include <cmath>

#include <gmock/gmock.h>

#include "html/html_writer.h"
#include "html/span_style.h"
#include "support/files.h"
#include "support/xml.h"

namespace lumvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A whole file, from the lines that follow its head.
std::string htmlFile(std::initializer_list<std::string_view> lines) {
    std::string text =
        "<html>\r\n\t<head>\r\n"
        "\t\t<meta http-equiv=\"content-type\" content=\"text/html;charset=UTF-8\"/>\r\n"
        "\t</head>\r\n";
    for (const std::string_view line : lines)
        text.append(line).append("\r\n");
    return text + "</html>\r\n";
}

class HtmlWriter : public testing::Test {
protected:
    std::string file(const QString& name) const { return test::readFile(dir.path(name)); }

    void writeEmptyPage(int page) {
        writer.beginPage(page, true, 10, 20);
        ASSERT_TRUE(writer.endPage(page, dir.path()));
    }

    test::Xml pageWith(const TextSpan& span) {
        writer.beginPage(1, true, 10, 20);
        writer.addLine({.spans = {span}}, 120);
        EXPECT_TRUE(writer.endPage(1, dir.path()));
        return test::Xml(file("page00001.html"));
    }

    const test::TempDir dir;
    CHtmlWriter writer;
};

TEST_F(HtmlWriter, PlacesSpansOverTheBackground) {
    const TextSpan heading{.box = {96, 120},
                           .text = "Chapter 1",
                           .fontName = "Arial",
                           .fontSize = 10.5f,
                           .bold = true,
                           .italic = true,
                           .red = 0x1F,
                           .green = 0x4E,
                           .blue = 0x79,
                           .ascent = 14};
    const TextSpan link{.box = {300, 120},
                        .text = "Salt & Pepper",
                        .fontName = "Times New Roman",
                        .generic = GenericFamily::Serif,
                        .fontSize = 12,
                        .underline = true,
                        .link = "notes.html",
                        .ascent = 16};
    writer.beginPage(3, false, 1020, 1320);
    writer.addLine({.spans = {heading, link}}, 120);
    ASSERT_TRUE(writer.endPage(3, dir.path()));

    EXPECT_EQ(file("page00003.html"),
              htmlFile({
                  "\t<body background=\"bgimg/bg00003.jpg\" style=\"background-repeat:no-repeat;\">",
                  "\t\t<div style=\"width:1020px;height:1320px;\">",
                  "\t\t\t<span style=\"position:absolute; top:134px; left:96px; color:#1F4E79; "
                  "font:italic bold 17.5px Arial, sans-serif; text-box:trim-both text alphabetic; "
                  "transform:translateY(-100%)\">",
                  "\t\t\t\tChapter 1",
                  "\t\t\t</span>",
                  "\t\t\t<a href=\"notes.html\" style=\"position:absolute; top:136px; left:300px; color:#000000; "
                  "font:20px Times New Roman, serif; text-decoration:underline; text-box:trim-both text alphabetic; "
                  "transform:translateY(-100%)\">",
                  "\t\t\t\tSalt &amp; Pepper",
                  "\t\t\t</a>",
                  "\t\t</div>",
                  "\t</body>",
              }));
}

TEST_F(HtmlWriter, FramesTheFirstPageAndListsThoseOfThisJobThatWereEnded) {
    writeEmptyPage(1);
    ASSERT_TRUE(writer.writeIndex(dir.path(), 3));
    writer.beginPage(2, false, 10, 20);
    writeEmptyPage(3);
    ASSERT_TRUE(writer.writePaging(dir.path()));

    EXPECT_THAT(dir.files(), ElementsAre("index.html", "page00001.html", "page00003.html", "paging.html"));
    EXPECT_EQ(
        file("index.html"),
        htmlFile({"\t<frameset cols=\"150, *\" border=\"0\">",
                  "\t\t<frame name=\"menu\" src=\"paging.html\" noresize=\"noresize\"/>",
                  "\t\t<frame name=\"content\" src=\"page00003.html\" noresize=\"noresize\"/>", "\t</frameset>"}));
    EXPECT_EQ(file("page00003.html"),
              htmlFile({"\t<body>", "\t\t<div style=\"width:10px;height:20px;\"/>", "\t</body>"}));
    EXPECT_EQ(file("paging.html"),
              htmlFile({"\t<body>", "\t\t<p>", "\t\t\t<a href=\"page00003.html\" target=\"content\">", "\t\t\t\tPage 3",
                        "\t\t\t</a>", "\t\t</p>", "\t</body>"}));
}

TEST_F(HtmlWriter, AnUnfinishedJobLeavesNoPageListEvenInAUsedFolder) {
    ASSERT_TRUE(writer.writePaging(dir.path()));
    ASSERT_TRUE(writer.writeIndex(dir.path(), 1));
    writeEmptyPage(1);
    EXPECT_THAT(dir.files(), ElementsAre("index.html", "page00001.html"));
}

TEST_F(HtmlWriter, ReportsEveryFileThatCannotBeWritten) {
    const QString missing = dir.path("missing");
    EXPECT_FALSE(writer.writeIndex(missing, 1));
    writer.beginPage(1, false, 10, 20);
    EXPECT_FALSE(writer.endPage(1, missing));
    EXPECT_FALSE(writer.endPage(1, dir.path()));
    EXPECT_FALSE(writer.writePaging(missing));

    ASSERT_TRUE(writer.writePaging(dir.path()));
    EXPECT_EQ(file("paging.html"), htmlFile({"\t<body/>"}));
}

TEST_F(HtmlWriter, NothingFromThePdfIsReadAsMarkup) {
    const test::Xml page =
        pageWith({.text = "<b>&#169;😀", .fontName = "\"&#39;", .link = "java&#115;cript:alert(1)\"&x"});
    EXPECT_EQ(page.text("//a"), "\n\t\t\t\t<b>&#169;😀\n\t\t\t");
    EXPECT_EQ(page.text("//a/@href"), "java&#115;cript:alert(1)\"&x");
    EXPECT_THAT(page.text("//a/@style"), HasSubstr("px '\"&#39;', sans-serif;"));
}

TEST_F(HtmlWriter, OnlyTheKeptSchemesAndRelativeLinksBecomeAnchors) {
    for (const char* link :
         {"http://a.example", " HTTPS://a.example", "ftp://a.example", "ftps://a.example", "mailto:a@b.example",
          "news:comp.text", "TEL:+49-30-1234", "../a.html", "dir/a:b", "?q=a:b", "#a:b"})
        EXPECT_THAT(pageWith({.link = link}).names("//div/*"), ElementsAre("a")) << link;
    for (const char* link : {"javascript:alert(1)", "\x01 Java\tScript:alert(1)", "data:text/html,x",
                             "file:///etc/passwd", "C:\\file", "//host/share", "\\\\host\\share", " "})
        EXPECT_THAT(pageWith({.link = link}).names("//div/*"), ElementsAre("span")) << link;
}

TEST(SpanStyle, AFontNameCannotAddToOrVoidTheRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"Times New Roman", "Times New Roman"},
        {"Helvetica-Bold_2", "Helvetica-Bold_2"},
        {"맑은 고딕", "맑은 고딕"},
        {"", "sans-serif"},
        {"Wingdings 2", "'Wingdings 2'"},
        {"ABCDEF+Font,Bold", "'ABCDEF+Font,Bold'"},
        {"Inherit", "'Inherit'"},
        {"Serif Bold", "'Serif Bold'"},
        {"x;background:url(a)", "'x;background:url(a)'"},
        {"a'\\\nb", "'a\\27 \\5c \\a b'"},
    };
    for (const auto& [name, family] : cases)
        EXPECT_EQ(cssFontFamily(name), family);
}

TEST(SpanStyle, TheSizeKeepsHundredthsOfAPixelAndIsNeverNegative) {
    const std::pair<float, std::string> cases[] = {{8, "13.33"}, {11.997f, "20"}, {10.08f, "16.8"},  {0.5f, "0.83"},
                                                   {-12, "0"},   {NAN, "0"},      {1e30f, "1000000"}};
    for (const auto& [points, pixels] : cases) {
        EXPECT_THAT(spanStyle({.fontName = "A", .fontSize = points, .bold = true, .smallCaps = true}, 120),
                    HasSubstr("font:small-caps bold " + pixels + "px A, sans-serif;"));
    }
}

TEST(SpanStyle, NamesAFallbackOfTheKindOfTheFont) {
    const std::tuple<const char*, GenericFamily, const char*> cases[] = {
        {"Courier New", GenericFamily::Monospace, "px Courier New, monospace;"},
        {"Georgia", GenericFamily::Serif, "px Georgia, serif;"},
        {"Wingdings 2", GenericFamily::SansSerif, "px 'Wingdings 2', sans-serif;"},
        {"", GenericFamily::Serif, "px serif;"},
    };
    for (const auto& [name, generic, font] : cases)
        EXPECT_THAT(spanStyle({.fontName = name, .generic = generic, .fontSize = 9}, 120), HasSubstr(font)) << name;
}

}  // namespace
}  // namespace lumvex
