/*
 * Checks that extreme lengths, font sizes and column counts are brought into a range that Word
 * accepts. The first test puts far too large and too small values into each kind of object and
 * compares what is saved with the limits. The second gives a table more columns than Word allows
 * and follows the text of the surplus ones.
 */
#include "docx_fixture.h"
#include "support/page_records.h"

namespace lumvex::test {
namespace {

using DocxLimits = DocxFixture;

// Twice this value still fits an int, but 2 * kHuge points are 4,000,000,000 twips and do not. A
// length must therefore be limited before, or in a wider type than, its conversion.
constexpr int kHuge = 100'000'000;

TEST_F(DocxLimits, HoldForEveryLengthAndFontSize) {
    writer.getPage(0)->pageSize() = {.width = 100, .height = kHuge};
    writer.addParaAtt({.lineSpacingRule = LineSpacingRule::Exact, .lineSpacing = kHuge});
    addParagraph(0, {{writer.addTextAttr({{.size = 0.2f}}), "tiny"}, {writer.addTextAttr({{.size = 1e9}}), "huge"}});
    addPicture(0, "far away", {-kHuge, kHuge, kHuge, 2 * kHuge});
    frame(0, writer.getPage(0)->addFrames(1), CFrameKind::TextBox).box = {kHuge, -kHuge, 2 * kHuge, kHuge};
    CTableModel& table = addTable(0, 1, 1);
    table.setLeft(kHuge);
    table.setColumnWidth(0, kHuge);
    table.setRowHeight(0, kHuge);
    table.setCellRange({}, {.alignment = {HorizontalAlignment::Left, VerticalAlignment::Top, kHuge, 2 * kHuge},
                            .stringIndex = table.addSharedString({.spans = {{.text = "a"}, {.fontSize = 2000}}})});
    const Archive archive = save();
    const Xml body = archive.xml("word/document.xml");

    // The limit of 31680 twips shows up in each unit: 31680 * 635 = 20116800 EMUs and 31680 / 20 =
    // 1584 points. Negative offsets stop at the same distance. Font sizes stay between 2 and 3276
    // half-points.
    const std::pair<const char*, Strings> cases[] = {
        {"//w:p//w:pgSz/@w:w | //w:p//w:pgSz/@w:h", {"144", "31680"}},
        {"//w:r//w:sz/@w:val", {"2", "3276", "2", "3276"}},
        {"//wp:posOffset | //wp:extent/@*", {"-20116800", "20116800", "20116800", "20116800"}},
        {"//w:tblW/@w:w | //w:tblInd/@w:w | //w:gridCol/@w:w | //w:tcW/@w:w", Strings(4, "31680")},
        {"//w:trHeight/@w:val | //w:tc//@w:line | //w:ind/@w:left", Strings(3, "31680")},
    };
    for (const auto& [query, values] : cases)
        EXPECT_EQ(body.all(query), values) << query;
    EXPECT_THAT(body.text("//v:shape/@style"),
                testing::HasSubstr("margin-left:1584pt;margin-top:-1584pt;width:1584pt;height:1584pt"));
    EXPECT_EQ(archive.xml("word/styles.xml").all("//@w:line"), Strings{"31680"});
}

TEST_F(DocxLimits, LeaveATable63Columns) {
    CTableModel& table = addTable(0, 1, 65);
    // The last column written has index 62. The texts of columns 63 and 64 move into it, joined by
    // a space, so that none is lost.
    for (const int column : {0, 63, 64})
        table.setCell(0, column, 0, table.addSharedString(lineOf(QString::number(column), {0, 0, 10, 10})));
    const Xml xml = saveBody();

    EXPECT_EQ(xml.count("//w:gridCol"), 63);
    EXPECT_EQ(xml.count("//w:tc"), 63);
    EXPECT_EQ(xml.all("//w:tc[.//w:t]"), (Strings{"0", "63 64"}));
}

}  // namespace
}  // namespace lumvex::test
