/*
 * Puts a table on the first slide, saves, and checks the DrawingML that it turns into: sizes,
 * merged ranges, and the text, borders and fill of a cell. A last test makes the save itself fail.
 */
#include "pptx_fixture.h"
#include "support/page_records.h"

namespace lumvex::test {
namespace {

using SlideTable = PptxFixture;

TEST_F(SlideTable, TinyColumnsAndRowsAreEnlarged) {
    CTableModel& table = addTable(0, 2, 3);
    // One unit is 635 EMU. A width of 39 is replaced by 36000 EMU, while 40 is kept as 40 * 635 =
    // 25400, so the enlarged column ends up wider than its neighbour. The row of 50 would be 31750
    // and becomes 36000 as well.
    table.setColumnWidth(0, 39);
    table.setColumnWidth(1, 40);
    table.setRowHeight(0, 50);
    const Xml slide = saveFirstSlide();

    EXPECT_EQ(slide.names("//p:spTree/*"), (Strings{"p:nvGrpSpPr", "p:grpSpPr", "p:graphicFrame"}));
    // The frame has the size of the whole page, 11906 * 635 by 16838 * 635, whatever the columns
    // add up to.
    EXPECT_EQ(slide.all("//p:xfrm//@*"), (Strings{"0", "0", "7560310", "10692130"}));
    EXPECT_EQ(slide.all("//a:gridCol/@w"), (Strings{"36000", "25400", "685800"}));
    EXPECT_EQ(slide.all("//a:tr/@h"), (Strings{"36000", "190500"}));
    // Sizes are in hundredths of a point. An empty cell is given 1 point, since a larger empty
    // paragraph could push its row higher.
    EXPECT_EQ(slide.count("//a:tc//a:p[count(*)=1]/a:endParaRPr[@sz=100]"), 6);
}

TEST_F(SlideTable, EveryCellOfAMergedRangeSaysWhereItLies) {
    addTable(0, 2, 3).addMergedRange({0, 0, 1, 1});
    const Xml slide = saveFirstSlide();

    // The range covers the first two rows and columns. Its first cell has both spans, the one to
    // the right repeats the row span, the one below repeats the column span, and the diagonal one
    // has only the merge marks.
    const Strings expected[] = {{"rowSpan", "gridSpan"}, {"rowSpan", "hMerge"}, {},
                                {"gridSpan", "vMerge"},  {"vMerge", "hMerge"},  {}};
    for (int cell = 0; const Strings& attributes : expected)
        EXPECT_EQ(slide.names("(//a:tc)[" + std::to_string(++cell) + "]/@*"), attributes);
    EXPECT_EQ(slide.all("(//a:tc)[1]/@*"), (Strings{"2", "2"}));
}

TEST_F(SlideTable, ACellKeepsItsTextBordersAndFill) {
    const TextSpan span{.text = "a<b", .fontName = "R&D", .fontSize = 10.5, .bold = true, .red = 255};
    CTableModel& table = addTable(0, 1, 1);
    RangeFormat format{.fontIndex = table.addFont({"Arial", 9999, 0, {.italic = true}}),
                       .fillIndex = table.addFill(0xFF123456, FillPattern::Solid),
                       .alignment = {.vertical = VerticalAlignment::Bottom, .indent = 10},
                       .stringIndex = table.addSharedString(lineOf({span}))};
    format.borders.right = {0xFF0000FF, BorderStyle::Thick};
    table.setCellRange({}, format);
    const Xml slide = saveFirstSlide();

    EXPECT_EQ(slide.text("//a:t"), "a<b");
    EXPECT_EQ(slide.text("//a:pPr/@indent"), "127000");
    // The run is formatted by its span, with 10.5 points written as 1050, and not by the italic
    // Arial of the cell.
    EXPECT_EQ(slide.all("//a:rPr//@*"),
              (Strings{"en-US", "zh-TW", "0", "0", "1050", "1", "FF0000", "R&D", "R&D", "R&D"}));
    // The end of the paragraph takes the cell's font; its size of 9999 is cut to 400000, which is
    // 4000 points.
    EXPECT_EQ(slide.all("//a:endParaRPr/@*"), (Strings{"zh-TW", "en-US", "400000", "1"}));
    EXPECT_EQ(slide.text("//a:tcPr/@anchor"), "b");
    // Sides without a border are written out as lines without fill; the right one is missing here
    // because it has a colour.
    EXPECT_EQ(slide.names("//a:tcPr/*[a:noFill]"), (Strings{"a:lnL", "a:lnT", "a:lnB"}));
    EXPECT_EQ(slide.all("//a:tcPr//a:srgbClr/@val"), (Strings{"0000FF", "123456"}));
}

TEST_F(SlideTable, ACellWithAnUnknownStyleFailsTheSave) {
    // The table has no style 99, and the save must report that instead of writing the cell
    // unstyled.
    addTable(0, 1, 1).setCell(0, 0, 99, -1);
    EXPECT_EQ(writer.save(target), SaveResult::Failed);
}

}  // namespace
}  // namespace lumvex::test
