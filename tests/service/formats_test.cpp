/*
 * Converts small PDF files to the five output formats and reads the results back, with XPath on
 * the XML in the packages and on the HTML pages, and with pixel checks on background pictures.
 * Tests on the sample report look at the overall structure of a format; others draw a page for one
 * layout question, such as word gaps, columns or underlines, at coordinates worked out from the
 * widths of the letters. Outputs pile up in output_ during a test, so the order of conversions
 * matters where its list of files is checked. The final tests point jobs at output folders that
 * cannot be used.
 */
#include <QImage>

#include "host_fixture.h"
#include "mixed_document.h"
#include "sample_report.h"
#include "support/archive.h"
#include "support/font_program.h"

namespace lumvex::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Formats : public HostTest {
protected:
    /// The path of the converted sample report.
    QString converted(unsigned type, const QString& name, const std::string& pages = "All") {
        // A failed conversion is recorded but does not stop the test, and the path comes back in
        // either case.
        EXPECT_EQ(convert(type, write("report.pdf", sampleReport()), 2, pages), LUMVEX_DONE);
        return output_.path(name);
    }

    // The output folder must hold this one file and nothing else, so a test can call this again
    // for the same name but not after writing another output.
    Archive package(unsigned type, const QString& name) {
        Archive archive(converted(type, name));
        EXPECT_THAT(archive.faults(), IsEmpty());
        EXPECT_THAT(output_.files(), ElementsAre(name.toStdString()));
        return archive;
    }
};

TEST_F(Formats, ADocumentHasSectionsParagraphsTablesPicturesAndTextBoxes) {
    const Xml body = package(LUMVEX_DOCX, "report.docx").xml("word/document.xml");

    // Word gives page sizes in twentieths of a point: 6000 is 300 points.
    EXPECT_THAT(body.all("//w:sectPr/w:pgSz/@w:w"), ElementsAre("6000", "6000"));
    // Goes straight from the body to its paragraphs, which leaves out the text in tables and text
    // boxes.
    EXPECT_THAT(body.all("//w:body/w:p/w:r/w:t"), ElementsAre("Fruit & <veg>", "Second"));
    EXPECT_THAT(body.all("//w:tr[1]/w:tc"), ElementsAre("Name", "Price"));
    EXPECT_THAT(body.all("//w:tr[2]/w:tc"), ElementsAre("Pear", "1.50"));
    EXPECT_THAT(body.all("//w:tc[w:tcPr/w:shd/@w:fill='FFFF00']"), ElementsAre("Name"));
    EXPECT_THAT(body.all("//w:txbxContent"), ElementsAre("note"));
    // Two backgrounds behind the text, and the picture of one inch in front of it.
    EXPECT_THAT(body.all("//wp:anchor/@behindDoc"), ElementsAre("1", "0", "1"));
    // An inch is 914400 EMU and a point 12700, so the tolerance of 4000 is about a third of a
    // point.
    EXPECT_NEAR(std::stoi(body.text("//wp:anchor[@behindDoc=0]/wp:extent/@cx")), 914400, 4000);
}

TEST_F(Formats, EachPageKeepsItsSizeAndItsMergedCellsTextBoxesAndPictures) {
    const std::string input = write("mixed.pdf", mixedDocument());
    ASSERT_EQ(convert(LUMVEX_DOCX, input, 3), LUMVEX_DONE);
    const Xml body = Archive(output_.path("mixed.docx")).xml("word/document.xml");

    // One section per page, each with its own width: 420, 300 and just over 200 points.
    EXPECT_THAT(body.all("//w:pgSz/@w:w"), ElementsAre("8400", "6000", "4003"));
    EXPECT_THAT(body.all("//w:tc[w:tcPr/w:gridSpan/@w:val=3]"), ElementsAre("Fruit of the season"));
    EXPECT_EQ(body.count("//w:txbxContent"), 2);
    EXPECT_EQ(body.count("//v:shapetype"), 1) << "its id may stand only once";
    EXPECT_EQ(body.count("//wp:anchor[@behindDoc=0]"), 1);
}

TEST_F(Formats, ADocumentKeepsEachParagraphOfAPageInColumnsWithinItsColumn) {
    // Each column has a word stem of its own, so a paragraph that holds two stems was joined
    // across the gutter.
    const std::string names[] = {"ant", "bee", "cat"};
    // Each column's lines share their baselines with the other columns', 14 points apart. `skipped` lines are blank.
    const auto columnLines = [&](int column, double left, int lines, std::vector<int> skipped = {}) {
        std::string content;
        for (int line = 0; line < lines; ++line) {
            // The blank keeps its 14 points, so the lines below it stay level with those of the
            // other column.
            if (std::ranges::find(skipped, line) != skipped.end())
                continue;
            std::string text;
            for (int word = 0; word < 4; ++word)
                text += (word ? " " : "") + names[column] + std::to_string(10 + line * 4 + word);
            content += showText(left, 260 - 14 * line, text, 10, "F4");
        }
        return content;
    };
    // Columns start 184 points apart and are 138 wide, which leaves gutters of 46 points.
    PdfPage register_{.width = 600, .height = 300};
    for (int column = 0; column < 3; ++column)
        register_.content += columnLines(column, 36 + 184 * column, 8);
    // Two columns of 138 points, 18 points apart. The first line of the left one is a heading, and the right one
    // leaves a line blank between its paragraphs, so that neither row beside the blank shows the gutter in both of its
    // neighbours.
    PdfPage twoColumns{.width = 380, .height = 300};
    twoColumns.content =
        showText(36, 260, "antlers", 10, "F4") + columnLines(0, 36, 9, {0}) + columnLines(1, 192, 9, {4});
    const struct {
        const char* what;
        PdfPage page;
        // One paragraph for each line of each column: 3 * 8 = 24, and 1 + 8 + 8 = 17 with the
        // heading.
        int paragraphs;
    } cases[] = {
        {"three columns", register_, 24},
        {"two columns beside a heading and a blank", twoColumns, 17},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(convert(LUMVEX_DOCX, write("columns.pdf", PdfBuilder().addPage(c.page)), 1), LUMVEX_DONE) << c.what;
        const Xml body = Archive(output_.path("columns.docx")).xml("word/document.xml");
        int paragraphs = 0;
        // Picks the innermost paragraphs with text. One that holds a text box has other paragraphs
        // inside it and would return the text of several at once.
        for (const std::string& paragraph : body.all("//w:p[not(.//w:p)][.//w:t]")) {
            ++paragraphs;
            const auto has = [&](const std::string& name) { return paragraph.find(name) != std::string::npos; };
            EXPECT_EQ(std::ranges::count_if(names, has), 1) << c.what << ": " << paragraph;
        }
        EXPECT_EQ(paragraphs, c.paragraphs) << c.what;
    }
}

TEST_F(Formats, AWorkbookHasASheetForEachPageWithTheTableInCells) {
    const Archive workbook = package(LUMVEX_XLSX, "report.xlsx");
    EXPECT_THAT(workbook.xml("xl/workbook.xml").all("//sheet/@name"), ElementsAre("Page 1", "Page 2"));

    // Cells hold indexes into the shared strings, so a cell's text takes two look-ups.
    const auto strings = workbook.xml("xl/sharedStrings.xml").all("//si");
    const Xml sheet = workbook.xml("xl/worksheets/sheet1.xml");
    const auto textsInRow = [&](int row) {
        std::vector<std::string> texts;
        // The parentheses number the rows with values across the sheet, so empty rows between the
        // heading and the table do not shift the count. at() throws if an index points past the
        // shared strings.
        for (const std::string& index : sheet.all("(//row[c/v])[" + std::to_string(row) + "]/c/v"))
            texts.push_back(strings.at(std::stoi(index)));
        return texts;
    };
    EXPECT_THAT(textsInRow(1), ElementsAre("Fruit & <veg>"));
    EXPECT_THAT(textsInRow(2), ElementsAre("Name", "Price"));
    EXPECT_THAT(textsInRow(3), ElementsAre("Pear", "1.50"));
}

TEST_F(Formats, APresentationHasASlideForEachPageAndNoTables) {
    const Archive presentation = package(LUMVEX_PPTX, "report.pptx");
    const Xml first = presentation.xml("ppt/slides/slide1.xml");

    EXPECT_EQ(presentation.xml("ppt/presentation.xml").text("//p:sldSz/@cx"), "3810000");
    // The second column of the table is a text box of its own.
    EXPECT_THAT(first.all("//a:t[normalize-space()]"), ElementsAre("Fruit & <veg>", "Name", "Pear", "Price", "1.50"));
    EXPECT_EQ(first.count("//p:bg"), 1);
    EXPECT_EQ(first.count("//p:pic"), 2) << "the rules with their shading, and the picture";
    EXPECT_THAT(presentation.xml("ppt/slides/slide2.xml").all("//a:t"), Contains("note"));
}

TEST_F(Formats, ABookHasTheDocumentsMetadataAndPages) {
    const Archive book = package(LUMVEX_EPUB, "report.epub");
    const Xml contents = book.xml("OPS/zo.opf");
    EXPECT_EQ(contents.text("//dc:title"), "Äp");
    EXPECT_EQ(contents.text("//dc:contributor"), "Alpha, Beta");
    EXPECT_EQ(contents.text("//dc:date"), "1999-04");
    // The navigation file takes the file's name as its title, not the "Äp" of the metadata.
    EXPECT_EQ(book.xml("OPS/zo.ncx").text("//docTitle/text"), "report");
    EXPECT_EQ(package(LUMVEX_EPUB, "report.epub").xml("OPS/zo.opf").text("//dc:identifier"),
              contents.text("//dc:identifier"))
        << "the same file names its book the same way each time";

    const Xml first = book.xml("OPS/page-001.html");
    EXPECT_THAT(first.all("//td"), ElementsAre("Name", "Price", "Pear", "1.50"));
    EXPECT_THAT(first.all("//img/@src"), ElementsAre("images/bg00100001.jpg", "images/bg00100002.jpg"));
    EXPECT_THAT(book.xml("OPS/page-002.html").text("//body"), HasSubstr("note"));
}

TEST_F(Formats, ABookIsNamedAfterAllOfTheFileNameAndAfterItsPages) {
    const std::string input = write("Licence v2.1 final.pdf", sampleReport());
    const auto book = [&](const std::string& pages) {
        EXPECT_EQ(convert(LUMVEX_EPUB, input, 2, pages), LUMVEX_DONE) << pages;
        return Archive(output_.path("Licence v2.1 final.epub"));
    };
    const Archive whole = book("All");
    EXPECT_EQ(whole.xml("OPS/zo.ncx").text("//docTitle/text"), "Licence v2.1 final");
    const std::string identifier = whole.xml("OPS/zo.opf").text("//dc:identifier");
    // In a file of two pages "1-2" and "All" choose the same ones: the identifier follows the
    // pages chosen, not the spelling of the list.
    EXPECT_EQ(book("1-2").xml("OPS/zo.opf").text("//dc:identifier"), identifier) << "the same pages";
    EXPECT_NE(book("2").xml("OPS/zo.opf").text("//dc:identifier"), identifier) << "an excerpt";
}

TEST_F(Formats, ABookAndEachOfItsPagesSayTheLanguageOfTheDocument) {
    // The language has to be a string that holds a well-formed tag. Spaces around it are dropped
    // and "_" becomes "-"; a space inside, an empty string or the name /de falls back on "en-gb".
    // The hexadecimal row starts with FEFF, the mark of UTF-16 text in PDF strings.
    const struct {
        std::string catalogue;
        std::string language;
    } cases[] = {
        {"/Lang(de-DE)", "de-DE"},
        {"", "en-gb"},  // the book's own
        {"/Lang<FEFF00660072002D00430041>", "fr-CA"},
        {"/Lang( en_US )", "en-US"},
        {"/Lang(de DE)", "en-gb"},  // no language tag
        {"/Lang()", "en-gb"},
        {"/Lang/de", "en-gb"},
    };
    for (const auto& [catalogue, language] : cases) {
        // Starts from a fresh report, because an entry added to the catalogue would stay for the
        // next case.
        PdfBuilder pdf = sampleReport();
        pdf.addToCatalogue(catalogue);
        ASSERT_EQ(convert(LUMVEX_EPUB, write("report.pdf", pdf), 2), LUMVEX_DONE);
        const Archive book(output_.path("report.epub"));
        EXPECT_EQ(book.xml("OPS/zo.opf").text("//dc:language"), language) << catalogue;
        for (const char* page : {"OPS/page-001.html", "OPS/page-002.html"})
            EXPECT_THAT(book.xml(page).all("/*/@xml:lang"), ElementsAre(language)) << catalogue << ' ' << page;
    }
}

TEST_F(Formats, NoPictureOfABookHasWordsForAScreenReader) {
    const Archive book = package(LUMVEX_EPUB, "report.epub");
    for (const char* page : {"OPS/page-001.html", "OPS/page-002.html"})
        EXPECT_THAT(book.xml(page).all("//img/@alt"), Each(testing::IsEmpty())) << page;
    // Each passes on an empty list, so this makes sure that the first page does have two alt
    // attributes to look at.
    EXPECT_THAT(book.xml("OPS/page-001.html").all("//img/@alt"), testing::SizeIs(2));
}

TEST_F(Formats, HtmlPagesPlaceTheirTextOverEverythingElse) {
    // The name ends in a slash, so it serves as the prefix of the paths below. Page 2 is not in
    // the list "1" and must leave no files.
    const QString folder = converted(LUMVEX_HTML, "report/", "1");
    EXPECT_THAT(TempDir::filesBelow(folder),
                ElementsAre("bgimg/bg00001.jpg", "index.html", "page00001.html", "paging.html"));

    const Xml page(readFile(folder + "page00001.html"));
    EXPECT_THAT(page.text("//a[@href='https://example.org/']"), HasSubstr("Fruit & <veg>"));
    EXPECT_EQ(page.count("//span"), 4);
    const QImage background(folder + "bgimg/bg00001.jpg");
    // The page is 300 points wide, and 500 pixels make that 120 dpi.
    EXPECT_EQ(background.size(), QSize(500, 334));
    // JPEG changes colours a little, hence the tolerance. The yellow of the shaded cell shows as
    // almost no blue.
    EXPECT_NEAR(background.pixelColor(90, 270).red(), 0x80, 4) << "the picture";
    EXPECT_LT(background.pixelColor(180, 100).blue(), 8) << "the shaded cell";
}

TEST_F(Formats, BookAndWebPagesOfASansSubsetFlaggedSymbolicFallBackOnASansFace) {
    constexpr int kSymbolic = 4;
    PdfBuilder pdf;
    // The font is added first, because the page's font entry below needs what this call returns.
    // The symbolic flag says nothing about serifs, so the class data in the face itself must lead
    // to Arial.
    const std::string font =
        embeddedTrueTypeFont(pdf, "ABCDEF+Foo", FaceClass{.panose = {2, 11, 6, 3, 3, 8, 4, 2, 2, 4}}, kSymbolic);
    pdf.addPage({.content = "BT /F5 12 Tf 20 100 Td (SANS) Tj ET", .fonts = "/F5 " + font});
    const std::string input = write("sans.pdf", pdf);

    ASSERT_EQ(convert(LUMVEX_HTML, input, 1), LUMVEX_DONE);
    const Xml page(readFile(output_.path("sans/page00001.html")));
    // The subset tag "ABCDEF+" is gone from the name. The web page sets the font in one shorthand
    // property, the book in a font-family of its own.
    EXPECT_THAT(page.all("//*[text()='SANS']/@style"), ElementsAre(HasSubstr("px/0 Foo, Arial, sans-serif")));

    ASSERT_EQ(convert(LUMVEX_EPUB, input, 1), LUMVEX_DONE);
    const Xml bookPage = Archive(output_.path("sans.epub")).xml("OPS/page-001.html");
    EXPECT_THAT(bookPage.all("//*[text()='SANS']/@style"),
                ElementsAre(HasSubstr("font-family:Foo, Arial, sans-serif;")));
}

TEST_F(Formats, TheFontTableOfADocumentNamesEachFamilyOnceWithItsKindAndItsOwnDigits) {
    constexpr int kFixedPitch = 1;
    constexpr int kSymbolic = 4;
    constexpr int kNonsymbolic = 32;
    const FaceClass serif{.familyClass = 0x0102, .panose = {2, 2, 6, 3, 5, 4, 5, 2, 3, 4}};
    const FaceClass boldSerif{.familyClass = 0x0102, .panose = {2, 2, 8, 3, 7, 5, 5, 2, 3, 4}};
    const FaceClass sans{.panose = {2, 11, 6, 4, 2, 2, 2, 2, 2, 4}};
    // The bold Quillon comes before the upright one, so taking the digits of the first face seen
    // would give the wrong ones. What tells the kind differs from font to font: digits, a class
    // number, the flags alone, or nothing that helps.
    const struct {
        std::string name;
        std::optional<FaceClass> face;
        int flags;
    } fonts[] = {
        {"ABCDEF+Quillon-Bold", boldSerif, kSymbolic},
        {"ABCDEF+Quillon", serif, kSymbolic},
        {"GHIJKL+Quillon", serif, kSymbolic},  // another subset of the same face
        {"ABCDEF+Sanvale", sans, kSymbolic},
        {"ABCDEF+Classan", FaceClass{.familyClass = 0x0801}, kSymbolic},  // digits that say nothing
        {"ABCDEF+Typrow", std::nullopt, kFixedPitch | kNonsymbolic},
        {"ABCDEF+Nokind", std::nullopt, kSymbolic},  // only the engine's guess
    };
    PdfBuilder pdf;
    PdfPage page{.height = 400};
    for (size_t index = 0; index < std::size(fonts); ++index) {
        const std::string resource = "/F" + std::to_string(5 + index);
        page.fonts += resource;
        page.fonts += embeddedTrueTypeFont(pdf, fonts[index].name, fonts[index].face, fonts[index].flags);
        for (const int size : {10, 14}) {
            const int y = 380 - 30 * static_cast<int>(index) - (size == 14 ? 15 : 0);
            page.content += showText(20, y, "AB", size, resource.substr(1));
        }
    }
    pdf.addPage(page);
    ASSERT_EQ(convert(LUMVEX_DOCX, write("faces.pdf", pdf), 1), LUMVEX_DONE);
    const Archive document(output_.path("faces.docx"));
    ASSERT_THAT(document.faults(), IsEmpty());
    const Xml table = document.xml("word/fontTable.xml");

    // Seven fonts give five families, since the three Quillon entries fall together. Arial is in
    // the table although the page does not use it.
    EXPECT_THAT(table.all("//w:font/@w:name"),
                testing::UnorderedElementsAre("Arial", "Quillon", "Sanvale", "Classan", "Typrow", "Nokind"));
    const auto entry = [&](const std::string& family, const std::string& what) {
        return table.all("//w:font[@w:name='" + family + "']/" + what);
    };
    // A list holds the digits, if there are any, then the family kind and the pitch. Classan's
    // entry has no digits: its class number alone makes it swiss.
    const std::pair<std::string, std::vector<std::string>> expected[] = {
        {"Quillon", {"02020603050405020304", "roman", "variable"}},  // the upright face's digits
        {"Sanvale", {"020B0604020202020204", "swiss", "variable"}},
        {"Classan", {"swiss", "variable"}},
        {"Typrow", {"modern", "fixed"}},
        {"Nokind", {"auto", "default"}},
        {"Arial", {"swiss", "variable"}},
    };
    for (const auto& [family, values] : expected) {
        std::vector<std::string> written = entry(family, "w:panose1/@w:val");
        for (const char* element : {"w:family/@w:val", "w:pitch/@w:val"})
            std::ranges::copy(entry(family, element), std::back_inserter(written));
        EXPECT_EQ(written, values) << family;
    }
    // The families must reach the character styles too; others may stand beside them.
    EXPECT_THAT(document.xml("word/styles.xml").all("//w:style[@w:type='character']//w:rFonts/@w:ascii"),
                testing::IsSupersetOf({"Quillon", "Sanvale", "Typrow", "Nokind"}));
}

TEST_F(Formats, ABarUnderOneWordOfASpanUnderlinesThatWordAlone) {
    // Courier's letters are 7.2 points wide at 12 points: "underlined" runs from x = 92 to 164.
    const std::string input = write(
        "underline.pdf",
        PdfBuilder().addPage({showText(20, 100, "plain and underlined words", 12, "F4") + fillRect(92, 98, 72, 0.8)}));

    ASSERT_EQ(convert(LUMVEX_DOCX, input, 1), LUMVEX_DONE);
    const Archive document(output_.path("underline.docx"));
    // An underline can sit on the run itself or in a character style that the run names, so both
    // are collected.
    std::vector<std::string> underlinedRuns = document.xml("word/document.xml").all("//w:r[w:rPr/w:u]/w:t");
    for (const std::string& style : document.xml("word/styles.xml").all("//w:style[w:rPr/w:u]/@w:styleId")) {
        for (const std::string& run :
             document.xml("word/document.xml").all("//w:r[w:rPr/w:rStyle/@w:val='" + style + "']/w:t"))
            underlinedRuns.push_back(run);
    }
    EXPECT_THAT(underlinedRuns, ElementsAre("underlined")) << "DOCX";

    ASSERT_EQ(convert(LUMVEX_PPTX, input, 1), LUMVEX_DONE);
    EXPECT_THAT(Archive(output_.path("underline.pptx")).xml("ppt/slides/slide1.xml").all("//a:r[a:rPr/@u]/a:t"),
                ElementsAre("underlined"))
        << "PPTX";

    ASSERT_EQ(convert(LUMVEX_HTML, input, 1), LUMVEX_DONE);
    EXPECT_THAT(Xml(readFile(output_.path("underline/page00001.html"))).all("//*[contains(@style,'underline')]"),
                ElementsAre("underlined"))
        << "HTML";

    ASSERT_EQ(convert(LUMVEX_EPUB, input, 1), LUMVEX_DONE);
    EXPECT_THAT(
        Archive(output_.path("underline.epub")).xml("OPS/page-001.html").all("//*[contains(@style,'underline')]"),
        ElementsAre("underlined"))
        << "EPUB";
}

TEST_F(Formats, WebPagesAndBooksKeepTheRunsOfSpacesBetweenCellsInOneSpan) {
    // The spaced cells stand on the page, and in a cell of a ruled table.
    std::string content = showText(20, 170, "two words", 12, "F4") + showText(20, 130, "Pear     1.50", 12, "F4") +
                          "BT /F2 12 Tf 20 150 Td (Total) Tj /F4 12 Tf ( due) Tj ET\n";
    // Two horizontal and three vertical rules make a table of one row with two cells, each 100
    // points wide and 30 high.
    for (const double y : {40, 70})
        content += strokeLine(20, y, 220, y);
    for (const double x : {20, 120, 220})
        content += strokeLine(x, 40, x, 70);
    content += showText(25, 50, "Plum", 12, "F4") + showText(125, 50, "1.50     2.75", 12, "F4");
    const std::string input = write("cells.pdf", PdfBuilder().addPage({content}));
    // Matches the whole text of a span, so a run that was split at its spaces would not be found,
    // and the checks below would fail on an empty list.
    const auto styleOf = [](const Xml& page, const std::string& text) {
        return page.all("//span[text()='" + text + "']/@style");
    };

    ASSERT_EQ(convert(LUMVEX_HTML, input, 1), LUMVEX_DONE);
    const Xml page(readFile(output_.path("cells/page00001.html")));
    EXPECT_THAT(styleOf(page, "Pear     1.50"), ElementsAre(HasSubstr("white-space:pre")));
    EXPECT_THAT(styleOf(page, "1.50     2.75"), ElementsAre(HasSubstr("white-space:pre")));
    // A single space between words survives HTML's collapsing and needs no style.
    EXPECT_THAT(styleOf(page, "two words"), ElementsAre(Not(HasSubstr("white-space"))));

    ASSERT_EQ(convert(LUMVEX_EPUB, input, 1), LUMVEX_DONE);
    const Xml bookPage = Archive(output_.path("cells.epub")).xml("OPS/page-001.html");
    EXPECT_THAT(styleOf(bookPage, "Pear     1.50"), ElementsAre(HasSubstr("white-space:pre;")));
    EXPECT_THAT(bookPage.all("//td//span[text()='1.50     2.75']/@style"), ElementsAre(HasSubstr("white-space:pre;")));
    EXPECT_THAT(styleOf(bookPage, "two words"), ElementsAre(Not(HasSubstr("white-space"))));
    // A book's runs are boxes of their own, which would drop the space that opens one.
    EXPECT_THAT(styleOf(bookPage, " due"), ElementsAre(HasSubstr("white-space:pre;")));
}

TEST_F(Formats, APageTooWideToDrawAtItsResolutionKeepsTheDocument) {
    PdfBuilder pdf;
    const PdfPage ordinary = {showText(10, 100, "ordinary") + fillRect(10, 10, 50, 50)};
    // Wider than a JPEG file may be even at 120 dpi.
    pdf.addPage(ordinary)
        .addPage({showText(38000, 30, "far along") + fillRect(39000, 20, 1000, 40), 40000, 72})
        .addPage(ordinary);
    const std::string input = write("wide.pdf", pdf);
    // Gives one entry per page in the terms of each format: background pictures for HTML, and
    // sections, sheets, slide references or page files for the others. The test compares just
    // their number.
    const auto pagesOf = [&](unsigned type) -> std::vector<std::string> {
        if (type == LUMVEX_HTML)
            return TempDir::filesBelow(output_.path("wide/bgimg"));
        const Archive archive(output_.path(type == LUMVEX_DOCX   ? "wide.docx"
                                           : type == LUMVEX_XLSX ? "wide.xlsx"
                                           : type == LUMVEX_PPTX ? "wide.pptx"
                                                                 : "wide.epub"));
        EXPECT_THAT(archive.faults(), IsEmpty()) << type;
        if (type == LUMVEX_DOCX)
            return archive.xml("word/document.xml").all("//w:sectPr/w:pgSz/@w:w");
        if (type == LUMVEX_XLSX)
            return archive.xml("xl/workbook.xml").all("//sheet/@name");
        if (type == LUMVEX_PPTX)
            return archive.xml("ppt/presentation.xml").all("//p:sldId/@r:id");
        std::vector<std::string> pages;
        std::ranges::copy_if(archive.names(), std::back_inserter(pages),
                             [](const std::string& name) { return name.starts_with("OPS/page-"); });
        return pages;
    };
    for (const unsigned type : {LUMVEX_DOCX, LUMVEX_XLSX, LUMVEX_PPTX, LUMVEX_EPUB, LUMVEX_HTML}) {
        ASSERT_EQ(convert(type, input, 3), LUMVEX_DONE) << type;
        EXPECT_EQ(pagesOf(type).size(), 3u) << type;
    }
    // 40000 by 72 points at 120 dpi are 66667 by 120 pixels. JPEG ends at 65535 pixels a side, so
    // the stored picture is smaller and the style stretches it to the page.
    const Xml wide(readFile(output_.path("wide/page00002.html")));
    EXPECT_THAT(wide.text("//body/@style"), HasSubstr("background-size:66667px 120px;"))
        << "its smaller picture covers the page";
}

TEST_F(Formats, WordsThatThePageSetsAWordSpaceApartKeepASpaceBetweenThemAndNoTab) {
    // Each word is a text object of its own, and the page shows "world" before "Hello", so that no word shares a span
    // with the one before it. "Hello" and "plain" are 27.3 and 25.3 points wide; the words after them stand 5 points
    // off. "right" stands a column away.
    PdfBuilder pdf;
    // "Hello" ends at 20 + 27.3 = 47.3 and "world" starts at 52.3. "bold" is set in another font,
    // so it cannot share a run with "plain".
    pdf.addPage({showText(52.3, 150, "world") + showText(20, 150, "Hello") + showText(20, 120, "plain") +
                 showText(50.3, 120, "bold", 12, "F2") + showText(100, 90, "right") + showText(20, 90, "left")});
    const std::string input = write("words.pdf", pdf);

    ASSERT_EQ(convert(LUMVEX_DOCX, input, 1), LUMVEX_DONE);
    const Xml body = Archive(output_.path("words.docx")).xml("word/document.xml");
    // A tab adds nothing to the text that XPath returns, hence "leftright".
    EXPECT_THAT(body.all("//w:p[w:r/w:t]"), ElementsAre("Hello world", "plain bold", "leftright"));
    // "Hello world" becomes one run with the space inside; across the change of font, the space
    // opens the second run.
    EXPECT_THAT(body.all("//w:t"), ElementsAre("Hello world", "plain", " bold", "left", "right"));
    // Looks for a tab after the first text run of a paragraph: there is none in the first two, and
    // at least one where the column gap is.
    EXPECT_EQ(body.count("(//w:p[w:r/w:t])[position() < 3]/w:r[w:t][1]/following-sibling::w:r[w:tab]"), 0);
    EXPECT_GT(body.count("(//w:p[w:r/w:t])[3]/w:r[w:t][1]/following-sibling::w:r[w:tab]"), 0);

    // A word space opens no text box of its own on a slide; the column does.
    ASSERT_EQ(convert(LUMVEX_PPTX, input, 1), LUMVEX_DONE);
    const Xml slide = Archive(output_.path("words.pptx")).xml("ppt/slides/slide1.xml");
    EXPECT_THAT(slide.all("//p:sp//a:p[a:r]"), ElementsAre("Hello world", "plain bold", "left", "right"));

    // A book shows a gap between words as a space as wide as the gap, 5 points in 12; the column stands in a box of
    // its own, as on a slide.
    ASSERT_EQ(convert(LUMVEX_EPUB, input, 1), LUMVEX_DONE);
    const Xml page = Archive(output_.path("words.epub")).xml("OPS/page-001.html");
    EXPECT_THAT(page.all("//p[span]"), ElementsAre("Hello world", "plain bold", "left", "right"));
    // 5 / 12 is about 0.417, written as 0.42 em. One span matches, because the space in "Hello
    // world" lies inside the text of its own span.
    EXPECT_THAT(page.all("//span[. = ' ']/@style"), ElementsAre(HasSubstr("width:0.420000em;white-space:pre;")));
}

TEST_F(Formats, AnIndexOrAnExponentIsAWordOfItsOwnWithoutMovingFromItsBase) {
    // "Risky" is 29.3 points wide and its index follows at once, 4 points lower and smaller; so does the exponent
    // after "x", 6.7 points wide. Small capitals on the baseline of their line stay in the word.
    PdfBuilder pdf;
    // The small pieces start where the base ends: 20 + 29.33 = 49.33, 20 + 6.67 = 26.67 and 20 +
    // 8.67 = 28.67. "ISKY" shares the baseline of "R" at 90, so a change of size alone must not
    // part them.
    pdf.addPage({showText(20, 150, "Risky") + showText(49.33, 146, "15", 8) + showText(20, 120, "x") +
                 showText(26.67, 125, "2", 8) + showText(20, 90, "R") + showText(28.67, 90, "ISKY", 9)});
    const std::string input = write("scripts.pdf", pdf);

    // A document parts them with a zero-width space.
    ASSERT_EQ(convert(LUMVEX_DOCX, input, 1), LUMVEX_DONE);
    EXPECT_THAT(Archive(output_.path("scripts.docx")).xml("word/document.xml").all("//w:p[w:r/w:t]"),
                ElementsAre("Risky\u200B15", "x\u200B2", "RISKY"));

    // A slide and a book part them with a space too small to see, which their readers do not print as a character.
    ASSERT_EQ(convert(LUMVEX_PPTX, input, 1), LUMVEX_DONE);
    const Xml slide = Archive(output_.path("scripts.pptx")).xml("ppt/slides/slide1.xml");
    EXPECT_THAT(slide.all("//p:sp//a:p[a:r]"), ElementsAre("Risky 15", "x 2", "RISKY"));
    // Sizes are in hundredths of a point, so 100 is one point. The two matches belong to the index
    // and the exponent; "RISKY" has none.
    EXPECT_THAT(slide.all("//a:r[a:t = ' ']/a:rPr/@sz"), ElementsAre("100", "100"));
    ASSERT_EQ(convert(LUMVEX_EPUB, input, 1), LUMVEX_DONE);
    const Xml page = Archive(output_.path("scripts.epub")).xml("OPS/page-001.html");
    EXPECT_THAT(page.all("//p[span]"), ElementsAre("Risky 15", "x 2", "RISKY"));
    EXPECT_THAT(page.all("//span[. = ' ']/@style"), ElementsAre("font-size:0;", "font-size:0;"));
}

TEST_F(Formats, AnIndexOrALetterOfAFaceOfSymbolsInACellIsAWordOfItsOwn) {
    // In the cells of a ruled table: "Risky", 29.3 points wide, with its index at once 4 points lower and smaller; the
    // Symbol face's delta, 5.9 points wide, with text in another face at once.
    std::string content = showText(25, 50, "Risky") + showText(54.33, 46, "15", 8) + showText(125, 50, "d", 12, "F5") +
                          showText(130.93, 50, "p/p");
    // The rules make two cells, from x = 20 to 120 and from 120 to 220, and each holds one pair.
    for (const double y : {40, 70})
        content += strokeLine(20, y, 220, y);
    for (const double x : {20, 120, 220})
        content += strokeLine(x, 40, x, 70);
    // The font is named without an embedded program. In Symbol's own encoding the letter "d" is
    // the delta expected below.
    const std::string input = write(
        "cells.pdf", PdfBuilder().addPage({.content = content, .fonts = "/F5<</Subtype/Type1/BaseFont/Symbol>>"}));

    ASSERT_EQ(convert(LUMVEX_DOCX, input, 1), LUMVEX_DONE);
    // In the second cell the change of face parts two pieces of equal size on one baseline.
    EXPECT_THAT(Archive(output_.path("cells.docx")).xml("word/document.xml").all("//w:tc[.//w:t]"),
                ElementsAre("Risky\u200B15", "\u03B4\u200Bp/p"));
    // A book's reader would print a zero-width space as a character: there it is a space of no size.
    ASSERT_EQ(convert(LUMVEX_EPUB, input, 1), LUMVEX_DONE);
    const Xml page = Archive(output_.path("cells.epub")).xml("OPS/page-001.html");
    EXPECT_THAT(page.all("//td[.//span]"), ElementsAre("Risky 15", "\u03B4 p/p"));
    EXPECT_THAT(page.all("//td//span[. = ' ']/@style"), ElementsAre("font-size:0;", "font-size:0;"));
}

TEST_F(Formats, AnOutputThatCannotBeWrittenFailsTheJob) {
    const std::string input = write("report.pdf", sampleReport());
    // A plain file stands where the output folder is expected, so none of the formats can create
    // anything there.
    const std::string notAFolder = output_.write("file", "").toStdString();
    for (const unsigned type : {LUMVEX_DOCX, LUMVEX_XLSX, LUMVEX_PPTX, LUMVEX_EPUB, LUMVEX_HTML})
        EXPECT_EQ(service_->convert(service_, type, input.c_str(), notAFolder.c_str(), 2, "All"), LUMVEX_FAILED)
            << type;
}

TEST_F(Formats, AJobThatCannotWriteItsOutputSaysWhy) {
    const std::string input = write("report.pdf", sampleReport());
    const std::string missing = output_.path("missing").toStdString();
    const std::string notAFolder = output_.write("file", "").toStdString();
    // /proc exists but takes no new files, so the job gets past the check for a folder and fails
    // later. Just the start of that message is compared.
    const std::pair<std::string, std::string> cases[] = {
        {missing, "error: no output folder: " + missing + "\n"},
        {missing + "/below", "error: no output folder: " + missing + "/below\n"},
        {notAFolder, "error: no output folder: " + notAFolder + "\n"},
        {"/proc", "error: cannot "},
    };
    for (const auto& [folder, reason] : cases) {
        for (const unsigned type : {LUMVEX_DOCX, LUMVEX_XLSX, LUMVEX_PPTX, LUMVEX_EPUB, LUMVEX_HTML}) {
            // Captures anew for each job, so a reason printed by one job cannot satisfy the check
            // of the next.
            testing::internal::CaptureStderr();
            EXPECT_EQ(service_->convert(service_, type, input.c_str(), folder.c_str(), 2, "All"), LUMVEX_FAILED);
            EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(reason)) << folder << " " << type;
        }
    }
    // The one file is the test's own: the jobs created no missing folder and left nothing behind.
    EXPECT_THAT(output_.files(), ElementsAre("file"));
}

}  // namespace
}  // namespace lumvex::test
