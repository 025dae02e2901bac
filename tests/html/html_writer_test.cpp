/*
 * Checks the pages that a writer puts on disk and the CSS rule built for a single run of text. The
 * writer tests go through beginPage, addLine and endPage, then read the file back from a temporary
 * folder, either as exact text against htmlFile or as XML through XPath. The SpanStyle tests call
 * the style functions directly. Sizes are worked out at 120 dots per inch, where a point is 5/3 of
 * a pixel.
 */
#include <cmath>
#include <cstring>

#include <gmock/gmock.h>

#include "html/html_writer.h"
#include "html/span_style.h"
#include "support/files.h"
#include "support/xml.h"

namespace lumvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A whole file, from the lines that follow its head; a page's head also holds the style sheet of its runs.
std::string htmlFile(std::initializer_list<std::string_view> lines, bool isPage = false) {
    std::string text =
        "<html>\r\n\t<head>\r\n"
        "\t\t<meta http-equiv=\"content-type\" content=\"text/html;charset=UTF-8\"/>\r\n";
    if (isPage)
        text.append("\t\t<style>\r\n\t\t\t").append(kRunStyleSheet).append("\r\n\t\t</style>\r\n");
    text += "\t</head>\r\n";
    for (const std::string_view line : lines)
        text.append(line).append("\r\n");
    return text + "</html>\r\n";
}

// One writer serves a whole test, so its list of ended pages carries over from call to call, and
// several tests depend on that. Each TEST_F gets a new fixture and folder.
class HtmlWriter : public testing::Test {
protected:
    std::string file(const QString& name) const { return test::readFile(dir.path(name)); }

    // Begins the page with true, which leaves the background out of its body. A failed ASSERT
    // leaves just this helper; the calling test goes on.
    void writeEmptyPage(int page) {
        writer.beginPage(page, true, 10, 20);
        ASSERT_TRUE(writer.endPage(page, dir.path()));
    }

    // Repeated calls in a test rewrite the same page00001.html and rely on beginPage to drop the
    // previous lines. ASSERT macros need a void function, hence EXPECT_TRUE here.
    test::Xml pageWith(const TextSpan& span) {
        writer.beginPage(1, true, 10, 20);
        writer.addLine({.spans = {span}}, 120);
        EXPECT_TRUE(writer.endPage(1, dir.path()));
        return test::Xml(file("page00001.html"));
    }

    const test::TempDir dir;
    CHtmlWriter writer;
};

// Both boxes start at 120, but the tops differ with size and ascent: 10.5 points are 17.5 px, so
// the heading starts at 120 + 14 - 17.5 = 116.5; 12 points are 20 px, so the link starts at 120 +
// 16 - 20 = 116.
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
              htmlFile(
                  {
                      "\t<body background=\"bgimg/bg00003.jpg\" style=\"background-repeat:no-repeat;\">",
                      "\t\t<div style=\"width:1020px;height:1320px;\">",
                      "\t\t\t<span style=\"position:absolute; top:116.5px; left:96px; color:#1F4E79; "
                      "font:italic bold 17.5px/0 Arial, sans-serif\">Chapter 1</span>",
                      "\t\t\t<a href=\"notes.html\" style=\"position:absolute; top:116px; left:300px; color:#000000; "
                      "font:20px/0 Times New Roman, serif; text-decoration:underline\">Salt &amp; Pepper</a>",
                      "\t\t</div>",
                      "\t</body>",
                  },
                  true));
}

// writeIndex starts a job whose first page is 3. Page 1 leaves the list although its file stays in
// the folder, and page 2 is begun but not ended, so paging.html links to page 3 alone.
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
              htmlFile({"\t<body>", "\t\t<div style=\"width:10px;height:20px;\"/>", "\t</body>"}, true));
    EXPECT_EQ(file("paging.html"),
              htmlFile({"\t<body>", "\t\t<p>", "\t\t\t<a href=\"page00003.html\" target=\"content\">", "\t\t\t\tPage 3",
                        "\t\t\t</a>", "\t\t</p>", "\t</body>"}));
}

// The paging.html written first must be gone once the new job has begun, and ending a page does
// not bring it back.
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
    // The failed endPage has already closed the page, so ending it again fails even in a folder
    // that exists. Nor does the page reach the list, which is why paging.html has an empty body
    // below.
    EXPECT_FALSE(writer.endPage(1, dir.path()));
    EXPECT_FALSE(writer.writePaging(missing));

    ASSERT_TRUE(writer.writePaging(dir.path()));
    EXPECT_EQ(file("paging.html"), htmlFile({"\t<body/>"}));
}

TEST_F(HtmlWriter, NothingFromThePdfIsReadAsMarkup) {
    const test::Xml page =
        pageWith({.text = "<b>&#169;😀", .fontName = "\"&#39;", .link = "java&#115;cript:alert(1)\"&x"});
    EXPECT_EQ(page.text("//a"), "<b>&#169;😀");
    EXPECT_EQ(page.text("//a/@href"), "java&#115;cript:alert(1)\"&x");
    EXPECT_THAT(page.text("//a/@style"), HasSubstr("px/0 '\"&#39;', Arial, sans-serif"));
}

// Case and leading spaces do not matter to a scheme. A colon after a slash, question mark or hash
// belongs to a relative link, so dir/a:b stays an anchor.
TEST_F(HtmlWriter, OnlyTheKeptSchemesAndRelativeLinksBecomeAnchors) {
    for (const char* link :
         {"http://a.example", " HTTPS://a.example", "ftp://a.example", "ftps://a.example", "mailto:a@b.example",
          "news:comp.text", "TEL:+49-30-1234", "../a.html", "dir/a:b", "?q=a:b", "#a:b"})
        EXPECT_THAT(pageWith({.link = link}).names("//div/*"), ElementsAre("a")) << link;
    // These runs keep their text but lose the link. Browsers drop the control character and the
    // tab when they read a URL, so the scheme has to be recognised in spite of them.
    for (const char* link : {"javascript:alert(1)", "\x01 Java\tScript:alert(1)", "data:text/html,x",
                             "file:///etc/passwd", "C:\\file", "//host/share", "\\\\host\\share", " "})
        EXPECT_THAT(pageWith({.link = link}).names("//div/*"), ElementsAre("span")) << link;
}

// The run moves right by the distance between the first box and the first letter's box: 1104 -
// 1100 = 4, so left is 100 + 4 = 104. Using the letter's own left edge would give 1104.
TEST_F(HtmlWriter, ARunStartsAtItsFirstLetterWhoseBoxPlacesIt) {
    // The letters' boxes lie in page pixels, 1000 to the right of the span's own.
    const TextSpan spaced{
        .box = {100, 0, 130, 20},
        .text = "  ab",
        .charBoxes = {{1100, 0, 1100, 20}, {1100, 0, 1104, 20}, {1104, 0, 1117, 20}, {1117, 0, 1130, 20}},
        .fontSize = 9};
    const test::Xml page = pageWith(spaced);
    EXPECT_EQ(page.text("//span"), "ab");
    EXPECT_THAT(page.text("//span/@style"), HasSubstr("left:104px;"));

    for (const char* text : {" ", "a b "})  // nothing but spaces, or none before the first letter
        EXPECT_EQ(pageWith({.box = {0, 0, 16, 20},
                            .text = text,
                            .charBoxes = QVector<PixelBox>(static_cast<int>(std::strlen(text)))})
                      .text("//span"),
                  text);
}

// A name stays unquoted if its words are CSS identifiers and none is a keyword. The 2 in Wingdings
// 2 starts with a digit, so that name is quoted. In the last case a space ends each hexadecimal
// escape; without it, \a followed by b would be read as \ab.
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

// 8 points give 8 * 120 / 72 = 13.333, kept as 13.33, and trailing zeros are dropped. NaN and
// negative sizes become 0, and a huge size stops at 1000000.
TEST(SpanStyle, TheSizeKeepsHundredthsOfAPixelAndIsNeverNegative) {
    const std::pair<float, std::string> cases[] = {{8, "13.33"}, {11.997f, "20"}, {10.08f, "16.8"},  {0.5f, "0.83"},
                                                   {-12, "0"},   {NAN, "0"},      {1e30f, "1000000"}};
    for (const auto& [points, pixels] : cases) {
        EXPECT_THAT(spanStyle({.fontName = "A", .fontSize = points, .bold = true, .smallCaps = true}, 120),
                    HasSubstr("font:small-caps bold " + pixels + "px/0 A, Arial, sans-serif"));
    }
}

// The top is box top + ascent - size in pixels, so the third case gives 3 + 5 - 20 = -12. This
// formula depends on the strut's height and on the line height of 0.
TEST(SpanStyle, ARunStartsOneEmAboveItsBaselineWhichTheStrutHolds) {
    // The strut is one em high, and the text has no line height that could lift the line's top above it.
    EXPECT_THAT(kRunStyleSheet, HasSubstr("display: inline-block; height: 1em"));
    const std::tuple<int, int, float, const char*> cases[] = {
        {100, 14, 12, "top:94px;"},       // 20 px over a baseline at 114
        {100, 14, 10.5f, "top:96.5px;"},  // 17.5 px
        {3, 5, 12, "top:-12px;"},         // a run at the page's top edge starts above it
        {40, 0, 0, "top:40px;"},
    };
    for (const auto& [top, ascent, points, expected] : cases) {
        const std::string style = spanStyle({.box = {0, top}, .fontSize = points, .ascent = ascent}, 120);
        EXPECT_THAT(style, HasSubstr(expected)) << points;
        EXPECT_THAT(style, HasSubstr("px/0 ")) << points;
    }
}

// A name that equals the fallback, whatever its case, appears once, as with arial. An empty name
// leaves the fallbacks alone.
TEST(SpanStyle, NamesAFallbackOfTheKindOfTheFont) {
    const std::tuple<const char*, GenericFamily, const char*> cases[] = {
        {"Courier New", GenericFamily::Monospace, "px/0 Courier New, monospace"},
        {"Georgia", GenericFamily::Serif, "px/0 Georgia, Times New Roman, serif"},
        {"Wingdings 2", GenericFamily::SansSerif, "px/0 'Wingdings 2', Arial, sans-serif"},
        {"arial", GenericFamily::SansSerif, "px/0 Arial, sans-serif"},
        {"", GenericFamily::Serif, "px/0 Times New Roman, serif"},
        {"CMSS10", GenericFamily::SansSerif, "px/0 CMSS10, Times New Roman, sans-serif"},  // as narrow as Times
    };
    for (const auto& [name, generic, font] : cases)
        EXPECT_THAT(spanStyle({.fontName = name, .generic = generic, .fontSize = 9}, 120), HasSubstr(font)) << name;
}

// The spacing is the box width minus the expected width, divided by the number of characters: (105
// - 120) / 10 = -1.5. With the comma, the monospaced run is due 4 * 20 + 12 = 92 px, so 84 px
// gives -8 / 5 = -1.6. In a serif face the comma's width is unknown, so no spacing is set.
TEST(SpanStyle, ARunKeepsThePitchThatItHadWhereTheReadersFacesHaveAKnownOne) {
    // 12 points are 20 px at 120 dpi, where the usual monospaced faces advance 12 px a Latin character and every
    // face 20 px an ideograph.
    const std::tuple<const char*, int, GenericFamily, const char*> cases[] = {
        {"0123456789", 105, GenericFamily::Monospace, "letter-spacing:-1.5px"},  // as in narrow faces
        {"0123456789", 130, GenericFamily::Monospace, "letter-spacing:1px"},
        {"0123456789", 120, GenericFamily::Monospace, nullptr},
        {"0123456789", 105, GenericFamily::Serif, nullptr},  // a proportional face has no pitch to keep
        {"価格付け", 76, GenericFamily::Serif, "letter-spacing:-1px"},
        {"価格付け,", 76, GenericFamily::Serif, nullptr},
        {"価格付け,", 84, GenericFamily::Monospace, "letter-spacing:-1.6px"},
        {"a→b", 10, GenericFamily::Monospace, nullptr},  // an arrow has no known width
    };
    for (const auto& [text, width, generic, spacing] : cases) {
        const std::string style = spanStyle(
            {.box = {0, 0, width, 20}, .text = QString::fromUtf8(text), .generic = generic, .fontSize = 12}, 120);
        if (spacing)
            EXPECT_THAT(style, HasSubstr(spacing)) << text;
        else
            EXPECT_THAT(style, testing::Not(HasSubstr("letter-spacing"))) << text;
    }

    // Set bottom to top, the same run is 20 px wide: upright, it keeps its letters' own widths.
    TextSpan sideways{
        .box = {0, 0, 20, 120}, .text = "0123456789", .generic = GenericFamily::Monospace, .fontSize = 12};
    // The first digit lies at the bottom, from 108 to 120, and each next one 12 px higher. Judged
    // by the width of its box, the run would get (20 - 120) / 10 = -10 px.
    for (int i = 0; i < 10; ++i)
        sideways.charBoxes.append({0, 108 - 12 * i, 20, 120 - 12 * i});
    EXPECT_THAT(spanStyle(sideways, 120), testing::Not(HasSubstr("letter-spacing")));
}

}  // namespace
}  // namespace lumvex
