/*
 * Checks the XHTML that the EPUB writer makes of a table by building small grids, writing each as
 * a page and querying the saved page with XPath. Most tests go through saveTable, which lays out
 * equal cells, hands the table to the fixture's writer and returns the parsed page. Lengths are
 * expected in ems of 16 pt: at 300 dpi a pixel is 0.24 pt, or 0.015 em, so 200 px make 3 ems.
 * Inside a text span the em is that of its own font, 10 pt in these tests.
 */
#include "epub_fixture.h"

namespace lumvex {
namespace {

using test::lineOf;
using test::Strings;
using testing::HasSubstr;
using testing::Not;

constexpr Sides<bool> kAllSides{true, true, true, true};

class EpubTable : public test::EpubFixture {
protected:
    /// Every column and row is 3 ems.
    test::Xml saveTable(int rows, int columns, const QList<GridCell>& cells, const QList<TextLine>& lines = {},
                        const QList<TableCell>& ruled = {}, int left = 0) {
        // The parentheses matter: QVector<int>{columns, 200} would be a list of two numbers
        // instead of `columns` widths of 200.
        const CellGrid grid{QVector<int>(columns, 200).toList(), QVector<int>(rows, 200).toList(), cells};
        // `left` moves only the table's box. Cell and line boxes count from the table's own
        // corner, so a test can shift the table without changing them.
        EXPECT_TRUE(writer.addTable({grid, lines, ruled, kDpi}, {left, 0, 2480, 3508}));
        return savePage();
    }
};

TEST_F(EpubTable, AlignsTextInCellsBesideTheMarginOnItsOwnBaseline) {
    TextLine indented = lineOf("indented", {50, 0, 100, 50});
    // 50 px stay free on either side within the cell's box from 200 to 400, which makes the text
    // centred instead of indented.
    TextLine centred = lineOf("centred", {250, 75, 350, 125});
    // A baseline is the line's top plus its ascent: 0 + 40 and 75 + 40 px.
    indented.spans[0].ascent = centred.spans[0].ascent = 40;
    const test::Xml page = saveTable(1, 3, {{.lineIndex = 0}, {.column = 1, .box = {200, 0, 400, 200}, .lineIndex = 1}},
                                     {indented, centred}, {}, 300);

    EXPECT_EQ(page.text("/html/body/div/div/table/@style"), "width:9.000000em;margin-left:4.500000em");
    // No GridCell covers the third column, yet it gets an empty cell so that the row stays
    // complete.
    EXPECT_EQ(page.all("//td"), (Strings{"indented", "centred", ""}));
    EXPECT_EQ(
        page.all("//td/@style"),
        (Strings{
            "width:3.000000em; height:3.000000em;text-align:left;padding:0em 0em 0em 0.750000em;vertical-align:top;",
            "width:3.000000em; height:3.000000em;text-align:center;vertical-align:top;",
            "width:3.000000em; height:3.000000em;vertical-align:top;"}));
    // The baselines lie 40 and 115 px (9.6 and 27.6 pt) below the cells' tops, whatever the reader's font.
    EXPECT_EQ(page.all("//td/p/@style"), (Strings{"height:0.600000em;", "height:1.725000em;"}));
    // The first span is an empty strut, one em taller than its paragraph. An empty inline-block
    // rests its bottom edge on the baseline, so its height places the text and not the font's
    // metrics.
    EXPECT_EQ(page.all("//td/p/span[1]/@style"),
              (Strings{"display:inline-block;height:1.600000em;", "display:inline-block;height:2.725000em;"}));
    EXPECT_EQ(page.all("//td/p/span[2]/@style"),
              (Strings{"font-family:Arial, sans-serif;font-size:0.625000em;color:#000000;",
                       "font-family:Arial, sans-serif;font-size:0.625000em;color:#000000;"}));
}

TEST_F(EpubTable, ACellsTextStartsAtItsFirstLetter) {
    // Spaces that right-align a number in the PDF: the reader drops them, so the indent reaches the first digit.
    const test::Xml page = saveTable(1, 1, {{.lineIndex = 0}}, {lineOf("    42", {0, 0, 150, 50})});
    EXPECT_EQ(page.text("//td/p/span[2]"), "42");
    // Six characters share 150 px, 25 px each, so the four spaces take 100 px, which is 1.5 ems.
    EXPECT_THAT(page.text("//td/@style"), HasSubstr("text-align:left;padding:0em 0em 0em 1.500000em;"));
}

TEST_F(EpubTable, AMonospacedCellKeepsItsPitch) {
    // Four figures in 10 pt took 120 px, 7.2 pt each, where the usual monospaced faces take 6 pt.
    TextLine figures = lineOf("  1234", {0, 0, 180, 50});
    figures.spans[0].generic = GenericFamily::Monospace;
    const test::Xml page = saveTable(1, 1, {{.lineIndex = 0}}, {figures});
    EXPECT_EQ(page.text("//td/p/span[2]"), "1234");
    // The missing 1.2 pt a letter is divided by the span's 10 pt, not by the page's 16 pt.
    EXPECT_THAT(page.text("//td/p/span[2]/@style"), HasSubstr("letter-spacing:0.120000em;"));
}

TEST_F(EpubTable, TheRunsOfACellKeepTheWidthTheyTookSoThatTheWordsAfterThemStay) {
    // "Dropbox," and "Slack" took 120 and 100 px (2.88 and 2.4 ems of 10 pt); "Slack" stands 30 px off, and "Zoom"
    // follows it, the last run.
    const test::Xml page =
        saveTable(1, 1, {{.lineIndex = 0}},
                  {test::lineOf({test::spanOf("Dropbox,", {0, 0, 120, 50}), test::spanOf("Slack", {150, 0, 250, 50}),
                                 test::spanOf("Zoom", {250, 0, 330, 50})})});
    // "Zoom" begins at 250, just where "Slack" ends, so no space comes between them.
    EXPECT_EQ(page.text("//td"), "Dropbox, SlackZoom");
    // The blanks before "Slack" are one space outside the boxes, where the reader keeps it.
    EXPECT_EQ(page.all("//td/p/span[position() > 1]"), (Strings{"Dropbox,", " ", "Slack", "Zoom"}));
    const Strings styles = page.all("//td/p/span[position() > 1]/@style");
    // Stops the test here on a wrong count, since the lines below index four styles.
    ASSERT_EQ(styles.size(), 4u);
    EXPECT_THAT(styles[0], HasSubstr("display:inline-block;min-width:2.880000em;"));
    EXPECT_THAT(styles[1], Not(HasSubstr("inline-block")));
    EXPECT_THAT(styles[2], HasSubstr("display:inline-block;min-width:2.400000em;"));
    // Nothing follows the last run, so it needs no width to hold later words in place.
    EXPECT_THAT(styles[3], Not(HasSubstr("min-width")));
}

TEST_F(EpubTable, AMergedCellHasAllFourBordersWhereverItEnds) {
    // Four different colours show which side each border lands on: left, top, right, bottom, in
    // the order of the list.
    const TableCell ruled{.borders = {{0, 0xFF000001}, {1, 0xFF000002}, {2, 0xFF000003}, {3, 0xFF000004}}};
    const test::Xml page = saveTable(
        3, 3, {{.extraColumns = 1, .extraRows = 1, .tableCellIndex = 0, .edgeMatch = kAllSides}}, {}, {ruled});

    // The merged cell stands for four of the nine places; the other five become empty cells.
    EXPECT_EQ(page.count("//td"), 6);
    EXPECT_EQ(page.all("//tr[1]/td[1]/@*"),
              (Strings{"2", "2",
                       "width:6.000000em; height:6.000000em;border-top:1px solid #000002;border-left:1px solid #000001;"
                       "border-bottom:1px solid #000004;border-right:1px solid #000003;text-align:left;"
                       "vertical-align:top;"}));
}

TEST_F(EpubTable, EveryRowKeepsItsHeightWithTheRowsThatNoCellBeginsIn) {
    // No cell begins in row 1, so it is folded into row 0, which becomes 6 ems high. The first
    // cell covers three grid rows but only two written ones, hence a rowspan of 2, and the second
    // covers a single written row and gets none.
    const test::Xml page = saveTable(4, 2,
                                     {{.extraRows = 2},
                                      {.column = 1, .extraRows = 1},
                                      {.column = 1, .row = 2},
                                      {.row = 3},
                                      {.column = 1, .row = 3}});

    EXPECT_EQ(page.all("//tr/@style"), (Strings{"height:6.000000em;", "height:3.000000em;", "height:3.000000em;"}));
    EXPECT_EQ(page.all("//td/@rowspan"), (Strings{"2"}));
}

TEST_F(EpubTable, HoldsCellsToTheSizesOfTheGrid) {
    const CellGrid grid{.columnWidths = {50, 400}, .rowHeights = {40}, .cells = {{.extraColumns = 1}}};
    writer.addTable({grid, {}, {}, kDpi}, {});
    const test::Xml page = savePage();

    // The only cell spans both columns, so its width cannot tell them apart; the col elements
    // carry 50 and 400 px.
    EXPECT_EQ(page.all("//table/col/@style"), (Strings{"width:0.750000em;", "width:6.000000em;"}));
    // With border-box, padding and borders count within a cell's stated size instead of adding to
    // it.
    EXPECT_THAT(page.text("//head/style"), HasSubstr("box-sizing:border-box"));
}

TEST_F(EpubTable, ShowsOnlyFillsThatCanBeSeen) {
    // The top byte of a fill is its alpha: opaque green shows, while opaque white and a green of
    // zero alpha leave no background.
    const test::Xml page =
        saveTable(1, 3, {{.tableCellIndex = 0}, {.column = 1, .tableCellIndex = 1}, {.column = 2, .tableCellIndex = 2}},
                  {}, {{.fillColor = 0xFF00FF00}, {.fillColor = 0xFFFFFFFF}, {.fillColor = 0x0000FF00}});
    EXPECT_THAT(page.all("//td/@style"),
                testing::ElementsAre(HasSubstr("background-color:#00FF00;"), Not(HasSubstr("background")),
                                     Not(HasSubstr("background"))));
}

TEST_F(EpubTable, LeavesOutRowsThatMergedCellsCoverAndKeepsTheirHeight) {
    // No cell begins in rows 1 and 3.
    const test::Xml page =
        saveTable(4, 2, {{.extraRows = 3}, {.column = 1, .extraRows = 1}, {.column = 1, .row = 2, .extraRows = 1}});

    EXPECT_EQ(page.count("//tr"), 2);
    EXPECT_EQ(page.all("//td/@rowspan"), Strings{"2"});
    // Heights still count the grid's rows: four of 3 ems for the first cell, two for each of the
    // others.
    EXPECT_THAT(page.all("//td/@style"),
                testing::ElementsAre(HasSubstr("height:12.000000em"), HasSubstr("height:6.000000em"),
                                     HasSubstr("height:6.000000em")));
}

TEST_F(EpubTable, WritesNoTableWithoutCells) {
    // saveTable also expects addTable to return true, so a table without cells counts as success
    // though nothing is written.
    EXPECT_EQ(saveTable(2, 0, {}).count("/html/body/div/*"), 0);
}

}  // namespace
}  // namespace lumvex
