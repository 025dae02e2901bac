/*
 * Checks the XML of the document body: sections, tables, runs and their properties. Most tests
 * fill the pages of the fixture's document, save it and query the result with XPath, and one calls
 * writeRuns directly to count reads of the cancel flag. The document has two pages, so an empty
 * second page still adds a paragraph and the final section.
 */
#include "base/data_stream.h"
#include "docx/paragraph.h"
#include "docx_fixture.h"

namespace lumvex::test {
namespace {

using DocxBody = DocxFixture;

TEST_F(DocxBody, ClosesEachPageWithASectionOfItsSize) {
    writer.getPage(1)->pageSize() = {.width = 9000, .height = 4000};
    addParagraph(0, {{0, "one"}});
    addParagraph(0, {{0, "two"}});
    const Xml xml = saveBody();

    // The first page's section sits inside its last paragraph, "two", and the last page's section
    // is a child of the body itself. The third paragraph stands for the empty second page.
    EXPECT_EQ(xml.names("//w:body/*"), (Strings{"w:p", "w:p", "w:p", "w:sectPr"}));
    EXPECT_EQ(xml.all("//w:p[w:pPr/w:sectPr]"), Strings{"two"});
    EXPECT_EQ(xml.all("//w:pgSz/@*"), (Strings{"11906", "16838", "portrait", "9", "9000", "4000", "portrait", "9"}));
    EXPECT_EQ(xml.all("//w:pStyle/@w:val"), (Strings{"Para0", "Para0"}));
}

TEST_F(DocxBody, WritesNoFurtherRunAfterACancel) {
    // Whether all runs were written, and the texts of those that were.
    const auto written = [&](int readsBeforeCancel) {
        // The output is declared before the document that writes to it, so it is destroyed after
        // it.
        CDataStream output;
        COgXmlDocument xml;
        xml.attachOutput(output);
        cancelAfterReadsForTest(readsBeforeCancel);
        const bool whole = docx::writeRuns(xml.createRootElement("w:p"), paragraphOf({{0, "one"}, {0, "two"}}), writer);
        // The flag is shared, so it is cleared here to keep it from affecting the save and the
        // next call. This also drops a countdown that has not run out.
        setCancelled(false);
        EXPECT_TRUE(xml.save());
        std::string texts;
        for (const char* text : {"one", "two"})
            texts += std::string_view(output.view()).find(text) != std::string_view::npos ? text : "";
        return std::pair(whole, texts);
    };
    // The flag is read once for each run: two free reads let both through, and with one the second
    // run meets the cancel.
    EXPECT_EQ(written(2), std::pair(true, std::string("onetwo")));
    EXPECT_EQ(written(1), std::pair(false, std::string("one")));
}

TEST_F(DocxBody, KeepsAllOfAPageThatEndsInATable) {
    for (const int page : {0, 1}) {
        addPicture(page, "background");
        addParagraph(page, {{0, "above"}});
        addTable(page, 1, 1);
    }
    const Xml xml = saveBody();

    // A section can only close within a paragraph, so the table that ends the first page is
    // followed by one made for that purpose. It is kept as low as possible, with an exact line
    // height of 1.
    EXPECT_EQ(xml.names("//w:body/*"), (Strings{"w:p", "w:tbl", "w:p", "w:p", "w:tbl", "w:p", "w:sectPr"}));
    // The background is anchored in the page's first text paragraph and not in an extra one.
    EXPECT_EQ(xml.all("//w:body/w:p[.//wp:anchor]//w:t"), (Strings{"above", "above"}));
    EXPECT_EQ(xml.all("//w:pPr[w:sectPr]/w:spacing/@*"), (Strings{"1", "exact"}));
    EXPECT_EQ(xml.count("//w:body/w:p[2]//w:sectPr"), 1);
}

TEST_F(DocxBody, KeepsTwoTablesApart) {
    addTable(0, 1, 1);
    addTable(0, 1, 2);
    addParagraph(0, {{0, "between"}});
    addTable(0, 1, 3);
    const Xml xml = saveBody();

    // Word joins tables that touch, so a thin paragraph is put between the first two. The text
    // "between" already parts the second from the third, and no other is added there.
    EXPECT_EQ(xml.names("//w:body/*"), (Strings{"w:tbl", "w:p", "w:tbl", "w:p", "w:tbl", "w:p", "w:p", "w:sectPr"}));
    EXPECT_EQ(xml.all("//w:body/w:p[1]//w:spacing/@*"), (Strings{"1", "exact"}));
}

TEST_F(DocxBody, GivesEveryTabARunAndKeepsTheTextBetweenThem) {
    addParagraph(0, {{0, "\t\t\t"}, {0, "a <b>"}, {0, "c\t\td "}, {0, ""}, {0, " e\t"}});
    const Xml xml = saveBody();

    EXPECT_EQ(xml.names("//w:r/*[not(self::w:rPr)]"),
              (Strings{"w:tab", "w:tab", "w:tab", "w:t", "w:t", "w:tab", "w:tab", "w:t", "w:t", "w:t", "w:tab"}));
    // The pieces give 3, 1, 4, 1 and 2 runs, 11 in all, and each has to carry its own style.
    EXPECT_EQ(xml.count("//w:r[w:rPr/w:rStyle]"), 11);
    EXPECT_EQ(xml.all("//w:t[not(@xml:space)]"), (Strings{"a <b>", "c"}));
    // A text with a space at either end needs this attribute or Word drops the space. The empty
    // text gets it too, but spaces inside, as in "a <b>", do not call for it.
    EXPECT_EQ(xml.all("//w:t[@xml:space='preserve']"), (Strings{"d ", "", " e"}));
}

TEST_F(DocxBody, RepeatsSizeAndColourOnEachRun) {
    const int tenPoints = writer.addTextAttr({{.name = "Arial", .size = 10, .color = 0x563412}});
    const int nearlyTen = writer.addTextAttr({{.name = "Arial", .size = 9.997f}});
    addParagraph(0, {{0, "a"}, {tenPoints, "b"}, {nearlyTen, "c"}});
    const Xml xml = saveBody();

    // The colour and both size values stand on the run itself beside its style, with sizes in half
    // points.
    EXPECT_EQ(xml.all("//w:r[1]//@w:val"), (Strings{"Character0", "000000", "19", "19"}));
    // The lowest byte of the colour is red, so 0x563412 is written as 123456. A size of exactly 10
    // writes no size values, while 9.997 below writes 20.
    EXPECT_EQ(xml.all("//w:r[2]//@w:val"), (Strings{"Character1", "123456"}));
    EXPECT_EQ(xml.all("//w:r[3]//@w:val"), (Strings{"Character2", "000000", "20", "20"}));
}

}  // namespace
}  // namespace lumvex::test
