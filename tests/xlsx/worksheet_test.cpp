/*
 * Saves small workbooks through the fixture and checks the worksheet XML in the resulting package
 * with XPath queries. The fixture tests change `sheet`, the first sheet, or `writer`, then call
 * save() and read one part of the archive. Rows and columns go in zero-based and lengths in twips;
 * they come out as A1 references, points and column widths.
 */
#include "base/units.h"
#include "support/page_records.h"
#include "xlsx/worksheet.h"
#include "xlsx_fixture.h"

namespace lumvex {
namespace {

using test::Strings;
using xlsx::cellReference;
using Worksheet = test::XlsxFixture;

constexpr const char* kFirstSheet = "xl/worksheets/sheet1.xml";

TEST(CellReference, CountsColumnsInLetters) {
    // Letters count without a zero digit: 25 is Z, 26 is AA, and 702 = 26 + 26 * 26 is the first
    // with three letters. 16383 is XFD, the last column Excel has.
    const std::pair<int, const char*> cases[] = {{0, "A7"},    {25, "Z7"},    {26, "AA7"},
                                                 {701, "ZZ7"}, {702, "AAA7"}, {16383, "XFD7"}};
    for (const auto& [column, reference] : cases)
        EXPECT_EQ(cellReference(6, column), reference);
    EXPECT_EQ(cellReference(6, 26, {.column = true}), "$AA7");
    EXPECT_EQ(cellReference(6, 26, {.row = true}), "AA$7");
}

TEST_F(Worksheet, ListsTheCellsOfUsedRowsOnly) {
    sheet.setSize(2, 3);
    sheet.setRowHeight(1, 425);
    writer.setCellRange(0, {1, 0, 1, 1}, {.stringIndex = writer.addSharedString(test::lineOf("42", {0, 0, 9, 9}))});
    const test::Xml xml = save().xml(kFirstSheet);

    // The descendant step would also catch attributes of cells, so row 1 has none. Row 2 adds its
    // height, 425 / 20 = 21.25 points.
    EXPECT_EQ(xml.all("//row[1]//@*"), (Strings{"1", "1:3"}));
    EXPECT_EQ(xml.all("//row[2]/@*"), (Strings{"2", "1:3", "21.250000", "1"}));
    // C2 lies outside the range set above but within the three columns, so it is listed without
    // style 1 or a value.
    EXPECT_EQ(xml.all("//c/@r"), (Strings{"A2", "B2", "C2"}));
    EXPECT_EQ(xml.all("//c[@s='1']/@r"), (Strings{"A2", "B2"}));
    EXPECT_EQ(xml.all("//c[@t='s']/@r"), Strings{"A2"});
    EXPECT_EQ(xml.all("//c/v"), Strings{"0"});
}

TEST_F(Worksheet, PutsWidthsAndMergedRangesAroundTheRows) {
    sheet.setSize(2, 3);
    sheet.setColumnWidth(1, 1440);
    sheet.setColumnWidth(2, 300);
    sheet.addMergedRange({0, 1, 1, 2});
    // The far corner lies beyond Excel's grid and is cut to the last cell, XFD1048576.
    sheet.addMergedRange({5, 0, 2'000'000, 20'000});
    setPicture(0, "picture");
    writer.getSheet(1)->setSize(1, 1);
    const test::Archive archive = save();

    const test::Xml xml = archive.xml(kFirstSheet);
    // The worksheet schema fixes the order of these elements, so the names are compared as a
    // sequence.
    EXPECT_EQ(xml.names("/worksheet/*"), (Strings{"sheetViews", "sheetFormatPr", "cols", "sheetData", "mergeCells",
                                                  "phoneticPr", "pageMargins", "picture"}));
    EXPECT_EQ(xml.all("//col/@width"), (Strings{"11", "14", "3"}));
    EXPECT_EQ(xml.all("//mergeCell/@ref"), (Strings{"B1:C2", "A6:XFD1048576"}));
    EXPECT_EQ(xml.count("//@tabSelected"), 1);

    const test::Xml plain = archive.xml("xl/worksheets/sheet2.xml");
    EXPECT_EQ(plain.names("/worksheet/*"),
              (Strings{"sheetViews", "sheetFormatPr", "sheetData", "phoneticPr", "pageMargins"}));
    EXPECT_EQ(plain.count("//@tabSelected"), 0);
}

TEST_F(Worksheet, KeepsColumnsAndRowsWithinWhatExcelOpens) {
    sheet.setSize(4, 3);
    sheet.setColumnWidth(0, 2160 * kTwipsPerPoint);  // a page of 30 inches in one column
    sheet.setColumnWidth(1, 1440);
    for (const auto& [row, points] : std::initializer_list<std::pair<int, int>>{{0, 409}, {1, 410}, {2, 2160}})
        sheet.setRowHeight(row, points * kTwipsPerPoint);
    const test::Xml xml = save().xml(kFirstSheet);

    EXPECT_EQ(xml.all("//col/@width"), (Strings{"255", "14", "11"}));
    // 410 and 2160 points are cut to 409; the fourth row has no height set and is written without
    // one.
    EXPECT_EQ(xml.all("//row/@ht"), (Strings{"409.000000", "409.000000", "409.000000"}));
    EXPECT_EQ(xml.count("//row"), 4);
}

TEST_F(Worksheet, NamesAPhoneticFontThatExists) {
    EXPECT_EQ(save().xml(kFirstSheet).text("//phoneticPr/@fontId"), "0");
    writer.addFont({"Arial", 9});
    EXPECT_EQ(save().xml(kFirstSheet).text("//phoneticPr/@fontId"), "1");
}

}  // namespace
}  // namespace lumvex
