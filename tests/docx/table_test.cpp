/*
 * Checks how a table model turns into a Word table: its grid, merged cells, borders, shading and
 * the text in its cells. The tests set up the model that addTable returns, save the body, and
 * compare names and attribute values in document order. Merged ranges and cell ranges are given as
 * first row, first column, last row, last column, counted from 0, whereas the XPath positions
 * count from 1.
 */
#include "docx_fixture.h"

namespace lumvex::test {
namespace {

using DocxTable = DocxFixture;

TEST_F(DocxTable, SpansColumnsAndChainsRowsOfMergedRanges) {
    CTableModel& table = addTable(0, 4, 4);
    table.setLeft(500);
    // Widths of 100, 200, 400 and 800 make every sum of columns unique, so a cell's width tells
    // which columns it covers: 600 can only be the second and third.
    for (int column = 0; column < 4; ++column)
        table.setColumnWidth(column, 100 << column);
    // A height of 0 leaves the row without height properties, while the other three keep an exact
    // height of 300.
    table.setRowHeight(1, 0);
    table.addMergedRange({0, 0, 1, 0});
    // This range follows directly under the one above it in the same column. Its first cell must
    // restart the merge, or Word would join the two into one cell of four rows.
    table.addMergedRange({2, 0, 3, 0});
    table.addMergedRange({0, 1, 0, 3});
    table.addMergedRange({1, 1, 2, 2});
    const Xml xml = saveBody();

    EXPECT_EQ(xml.all("//w:tblW/@w:w | //w:tblInd/@w:w"), (Strings{"1500", "500"}));
    EXPECT_EQ(xml.all("//w:gridCol/@w:w"), (Strings{"100", "200", "400", "800"}));
    EXPECT_EQ(xml.count("//w:trHeight[@w:val=300][@w:hRule='exact']"), 3);
    EXPECT_EQ(xml.count("//w:tr[2]/w:trPr"), 0);

    // Each cell as its width, "v" with the value of a vertical merge, and the number of columns it spans.
    const std::vector<Strings> rows{{"100 vrestart", "1400 3"},
                                    {"100 v", "600 vrestart 2", "800"},
                                    {"100 vrestart", "600 v 2", "800"},
                                    {"100 v", "200", "400", "800"}};
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::string rowCells = "//w:tr[" + std::to_string(row + 1) + "]/w:tc";
        Strings cells = xml.all(rowCells + "//w:tcW/@w:w");
        for (size_t i = 0; i < cells.size(); ++i) {
            const std::string cell = rowCells + "[" + std::to_string(i + 1) + "]";
            // A vMerge element without the value "restart" continues the cell above, so its
            // presence and its value are tested apart.
            if (xml.count(cell + "//w:vMerge") > 0)
                cells[i] += xml.count(cell + "//w:vMerge[@w:val='restart']") > 0 ? " vrestart" : " v";
            for (const std::string& span : xml.all(cell + "//w:gridSpan/@w:val"))
                cells[i] += " " + span;
        }
        EXPECT_EQ(cells, rows[row]);
    }
    // The schema fixes the order of these children, so a property written out of turn would make
    // the file invalid.
    EXPECT_EQ(xml.names("//w:tr[2]/w:tc[2]/w:tcPr/*"), (Strings{"w:tcW", "w:gridSpan", "w:vMerge", "w:vAlign"}));
}

TEST_F(DocxTable, DrawsThinBordersAroundASpanAndShadesAllButWhite) {
    CTableModel& table = addTable(0, 1, 3);
    table.addMergedRange({0, 0, 0, 1});
    // The fill and the borders are set for the span as a whole, which gives one cell with a left
    // and a right border. Thin and thick both come out as size 4, half a point, and the alpha byte
    // of each colour is dropped.
    table.setCellRange({0, 0, 0, 1}, {.fillIndex = table.addFill(0xFF00FF00, FillPattern::Solid),
                                      .borders = {.left = {0xFF000001, BorderStyle::Thin},
                                                  .right = {0xFF000002, BorderStyle::Thick}}});
    table.setCellRange({0, 2, 0, 2}, {.fillIndex = table.addFill(0xFFFFFFFF, FillPattern::Solid)});
    const Xml xml = saveBody();

    EXPECT_EQ(xml.names("//w:tblPr/*"),
              (Strings{"w:tblStyle", "w:tblW", "w:tblBorders", "w:tblLayout", "w:tblCellMar", "w:tblLook"}));
    EXPECT_EQ(xml.names("//w:tc[1]/w:tcPr/*"), (Strings{"w:tcW", "w:gridSpan", "w:tcBorders", "w:shd", "w:vAlign"}));
    EXPECT_EQ(xml.names("//w:tcBorders/*"), (Strings{"w:left", "w:right"}));
    EXPECT_EQ(xml.all("//w:tcBorders//@w:sz | //w:tcBorders//@w:color"), (Strings{"4", "000001", "4", "000002"}));
    // The white fill of the third column writes no shading, so the single value belongs to the
    // span.
    EXPECT_EQ(xml.all("//w:shd/@w:fill"), Strings{"00FF00"});
    EXPECT_EQ(xml.count("//w:tblInd"), 0);
}

TEST_F(DocxTable, PlacesAndStylesTheTextOfACell) {
    CTableModel& table = addTable(0, 1, 2);
    const TextLine line{.spans = {{.text = " a&b", .fontName = "宋体", .fontSize = 9.75, .bold = true, .red = 0x12},
                                  {.text = "c", .fontName = "Arial", .fontSize = 10, .underline = true}}};
    // The font of the cell is taken from the first span, while the shared string keeps both spans
    // with their own styles.
    table.setCellRange({0, 0, 0, 0}, {.fontIndex = table.addFont(fontOf(line.spans[0])),
                                      .alignment = {HorizontalAlignment::Left, VerticalAlignment::Bottom, 24, 13},
                                      .stringIndex = table.addSharedString(line)});
    const Xml xml = saveBody();

    EXPECT_EQ(xml.all("//w:tblCellMar//@w:w"), Strings(4, "0"));
    EXPECT_EQ(xml.text("//w:tc[1]//w:vAlign/@w:val"), "bottom");
    // The text bottom of 13 points becomes an exact line height of 13 * 20 = 260 twips.
    EXPECT_EQ(xml.all("//w:tc[1]//w:pPr/*/@*"), (Strings{"260", "exact", "482", "-100", "left"}));
    EXPECT_EQ(xml.names("//w:r[1]/w:rPr/*"), (Strings{"w:rFonts", "w:b", "w:color", "w:sz"}));
    // The size of 9.75 points is 19.5 half-points and is rounded up to 20. The second run is black
    // and so has no colour value.
    EXPECT_EQ(xml.all("//w:r[1]//@w:val"), (Strings{"120000", "20"}));
    EXPECT_EQ(xml.all("//w:r[2]//@w:val"), (Strings{"20", "single"}));
    EXPECT_EQ(xml.all("//w:r//@w:eastAsia"), (Strings{"宋体", "Arial"}));
    // Word drops a leading space unless the text asks to keep it, so the first run carries the
    // attribute and "c" does without.
    EXPECT_EQ(xml.all("//w:t[@xml:space]"), Strings{" a&b"});

    // The mark of an empty paragraph still sets the height of its line, which is why a size as
    // small as 2 half-points matters here.
    EXPECT_EQ(xml.all("//w:tc//w:pPr//w:sz/@w:val"), Strings{"2"});
    EXPECT_EQ(xml.count("//w:tc[2]//w:r"), 0);
}

TEST_F(DocxTable, LeavesTheLineHeightOpenInATallCentredCell) {
    CTableModel& table = addTable(0, 4, 3);
    // Merges the range first and then gives all its cells the same alignment. The default
    // horizontal alignment stays.
    const auto place = [&](const tagCellRange& range, VerticalAlignment vertical, int textBottom) {
        table.addMergedRange(range);
        table.setCellRange(range, {.alignment = {.vertical = vertical, .textBottom = textBottom}});
    };
    place({0, 0, 3, 0}, VerticalAlignment::Center, 35);
    place({0, 1, 3, 1}, VerticalAlignment::Top, 30);
    place({0, 2, 0, 2}, VerticalAlignment::Center, 13);
    const Xml xml = saveBody();

    // Just two heights remain: 30 * 20 = 600 for the cell aligned to the top and 13 * 20 = 260 for
    // the centred cell of one row. The centred cell over four rows writes none.
    EXPECT_EQ(xml.all("//w:tr[1]//@w:line"), (Strings{"600", "260"}));
}

}  // namespace
}  // namespace lumvex::test
