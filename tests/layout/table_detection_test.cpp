/*
 * Draws small PDF pages from strings of drawing operators, records them as display lists and
 * checks which table cells the rules on them give. `RecordedPage` builds and records a page, and
 * its `detect` runs `detectRulingTables` and copies out the cells and the mark that each path got:
 * `Table` if the table replaces it, `Graphics` if it stays a drawing. Other tests call
 * `rectanglesOf`, `fillsToSplit` or `snapCellEdges` directly. Tests of running time compare step
 * counters before and after a call.
 */
#include <map>

#include <gmock/gmock.h>

#include "layout/box_tree.h"
#include "layout/rectangle_fills.h"
#include "layout/rectangle_nesting.h"
#include "layout/ruling_points.h"
#include "layout/table_detection.h"
#include "pdf/document.h"
#include "support/cancel_points.h"
#include "support/files.h"
#include "support/page_records.h"
#include "support/pdf_builder.h"

namespace lumvex::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using enum CNodeUse;

// Also the colour of whatever a drawing paints without setting one, since a PDF page starts out
// with black.
constexpr Argb kBlack = 0xFF000000;
// Also what a cell without shading and a side without a rule are expected to have.
constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kRed = 0xFFFF0000;

// Holds copies, so a result stays as it was when the next detection resets the marks of the page.
struct Detected {
    QList<TableCell> cells;
    std::vector<CNodeUse> marks;  ///< of the paths, in drawing order
    bool hasText = false;
};

/// A 600 point square page on which `drawing` measures from the top left corner, recorded. The graphics state /Half
/// fills at half opacity.
struct RecordedPage {
    explicit RecordedPage(const std::string& drawing, bool withText = true) {
        // The matrix maps y to 600 - y, so y = 50 lies 50 points below the top edge. The text
        // comes before it and is not mirrored. It is there by default because a page without text
        // yields no tables.
        const std::string content = (withText ? showText(5, 5, "x") : "") + "1 0 0 -1 0 600 cm " + drawing;
        const QString path = folder.write(
            "page.pdf",
            PdfBuilder()
                .addPage(
                    {.content = content, .width = 600, .height = 600, .resources = "/ExtGState<</Half<</ca 0.5>>>>"})
                .bytes());
        list = recordPage(loadPage(openPdf(context.get(), path), 1));
    }

    /// Detects the tables afresh.
    Detected detect(float dpi = 72, int yOffset = 0) {
        // Detection writes its marks into the nodes, so those of an earlier run have to go first.
        for (fz_display_node& node : list.nodes)
            node.mark = Background;
        Detected result;
        result.hasText = detectRulingTables(list, result.cells, dpi, yOffset);
        for (const fz_display_node& node : list.nodes) {
            // Only paths are kept, so `marks[0]` belongs to the first path drawn and not to the
            // text before it.
            if (node.paintsPath())
                result.marks.push_back(node.mark);
        }
        return result;
    }

    // The order matters: the context has to exist when the constructor's body records the page,
    // and members are destroyed in reverse, so the list goes before the context.
    TempDir folder;
    ContextHandle context = newContext();
    fz_marked_display_list list;
};

// At the default 72 dpi a point is a pixel, so the expected boxes repeat the numbers drawn.
Detected detect(const std::string& drawing, bool withText = true, float dpi = 72, int yOffset = 0) {
    return RecordedPage(drawing, withText).detect(dpi, yOffset);
}

/// Draws a horizontal or vertical line.
using Pen = std::string (*)(double x0, double y0, double x1, double y1);

// Fills a bar half a point thick that reaches a quarter point past both ends. Rules that cross or
// meet at a corner therefore overlap in a square of half a point.
std::string fillLine(double x0, double y0, double x1, double y1) {
    return fillRect(x0 - 0.25, y0 - 0.25, x1 - x0 + 0.5, y1 - y0 + 0.5);
}

// Draws all horizontal rules first, then the vertical ones, each as a path of its own. Every rule
// runs from the first to the last position of the other list, so both lists must be ascending and
// not empty. {100, 200, 300} by {50, 80} gives five rules around two cells.
std::string drawGrid(Pen pen, const std::vector<double>& xs, const std::vector<double>& ys) {
    std::string drawing;
    for (const double y : ys)
        drawing += pen(xs.front(), y, xs.back(), y);
    for (const double x : xs)
        drawing += pen(x, ys.front(), x, ys.back());
    return drawing;
}

// Starts at `step`, not at 0: `steps(3, 10)` is 10, 20, 30. Rules at `count` positions bound
// `count` - 1 cells.
std::vector<double> steps(int count, double step) {
    std::vector<double> positions;
    for (int i = 1; i <= count; ++i)
        positions.push_back(i * step);
    return positions;
}

TEST(TableDetection, FindsTheCellsOfFilledAndStrokedGrids) {
    for (const auto& [pen, width] : {std::pair<Pen, int>{fillLine, 1}, {strokeLine, 0}}) {
        // Sets both colours, as `fillLine` paints with the fill colour (rg) and `strokeLine` with
        // the stroke colour (RG).
        const Detected page = detect("1 0 0 rg 1 0 0 RG " + drawGrid(pen, {100, 200, 300}, {50, 80, 110}));

        EXPECT_THAT(boxesOf(page.cells), ElementsAre(PixelBox{100, 50, 200, 80}, PixelBox{200, 50, 300, 80},
                                                     PixelBox{100, 80, 200, 110}, PixelBox{200, 80, 300, 110}));
        const CellBorder border{.width = width, .color = kRed};
        for (const TableCell& cell : page.cells) {
            EXPECT_EQ(cell.borders, (Sides<CellBorder>{border, border, border, border}));
            EXPECT_EQ(cell.fillColor, kWhite);
        }
        EXPECT_THAT(page.marks, Each(Table));
    }
}

TEST(TableDetection, MergedAndNestedCellsKeepTheirShapes) {
    // The rule at 200 runs only from 80 to 110, so the upper row stays one cell from 100 to 300.
    const std::string merged = drawGrid(fillLine, {100, 300}, {50, 80, 110}) + fillLine(200, 80, 200, 110);
    EXPECT_THAT(boxesOf(detect(merged).cells),
                ElementsAre(PixelBox{100, 50, 300, 80}, PixelBox{100, 80, 200, 110}, PixelBox{200, 80, 300, 110}));
    EXPECT_THAT(boxesOf(detect("100 50 200 100 re S 150 70 50 30 re S").cells),
                ElementsAre(PixelBox{100, 50, 300, 150}, PixelBox{150, 70, 200, 100}));
}

TEST(TableDetection, AnUnruledSideIsWhiteAmongStrokesAndOpensTheCellAmongFills) {
    // Leaves out the left side, from (100, 50) to (100, 80).
    const auto threeSides = [](Pen pen) {
        return pen(100, 50, 200, 50) + pen(200, 50, 200, 80) + pen(100, 80, 200, 80);
    };

    const Detected stroked = detect(threeSides(strokeLine));
    ASSERT_EQ(stroked.cells.size(), 1);
    EXPECT_EQ(stroked.cells[0].borders.left.color, kWhite);
    EXPECT_EQ(stroked.cells[0].borders.right.color, kBlack);

    const Detected filled = detect(threeSides(fillLine));
    EXPECT_THAT(filled.cells, IsEmpty());
    EXPECT_THAT(filled.marks, Each(Graphics));
}

TEST(TableDetection, ShadesACellWithTheBoxUnderItButNotWithTheBackdrop) {
    // The blue box covers the whole page and must not shade anything, so the second cell is white
    // rather than blue. The red one lies exactly under the first cell.
    const Detected page = detect("0 0 1 rg " + fillRect(0, 0, 600, 600) + "1 0 0 rg " + fillRect(100, 50, 100, 30) +
                                 "0 g " + drawGrid(strokeLine, {100, 200, 300}, {50, 80}));

    ASSERT_EQ(page.cells.size(), 2);
    EXPECT_EQ(page.cells[0].fillColor, kRed);
    EXPECT_EQ(page.cells[1].fillColor, kWhite);
    EXPECT_EQ(page.marks[0], Graphics);
    EXPECT_EQ(page.marks[1], Table);
}

TEST(TableDetection, ABoxThatItsClipHidesShadesNoCell) {
    // The clip lets through only 400 to 450 both ways, so the box at (100, 50) paints nothing. Q
    // ends the clip before the grid is drawn.
    const std::string clippedAway = "q 400 400 50 50 re W n 0 g " + fillRect(100, 50, 100, 30) + "Q ";
    const Detected page = detect(clippedAway + "0 g " + drawGrid(strokeLine, {100, 200}, {50, 80}));

    ASSERT_EQ(page.cells.size(), 1);
    EXPECT_EQ(page.cells[0].fillColor, kWhite);
    EXPECT_EQ(page.marks[0], Graphics);
}

TEST(TableDetection, TheTopmostBoxShadesACellAndWhatItCannotReplaceStaysGraphics) {
    const std::string panel = "0 0 1 rg " + fillRect(20, 20, 400, 300);
    const std::string shade = "1 0 0 rg " + fillRect(100, 50, 100, 30) + fillRect(105, 55, 20, 10);
    const std::string icon = "0 g " + fillRect(150, 55, 10, 10);
    const Detected page = detect(panel + shade + icon + "100 50 100 30 re S 100 50 100 30 re S");

    ASSERT_EQ(page.cells.size(), 1);
    EXPECT_EQ(page.cells[0].fillColor, kRed);
    // The first four paths are the fills. The panel reaches far beyond the cell and stays. The
    // small red box has the colour of the shading, so the table paints it anyway, whereas the
    // black icon would be lost.
    EXPECT_THAT(std::vector(page.marks.begin(), page.marks.begin() + 4), ElementsAre(Graphics, Table, Table, Graphics));
}

TEST(TableDetection, ShadingReplacesAShapeUnderItButNotOneDrawnOverIt) {
    const std::string shade = "1 0 0 rg " + fillRect(100, 50, 100, 30);
    // Lies within the shaded box. Its curve runs straight down the left side, but keeps the path
    // from counting as a rectangle.
    const std::string disc = "0 1 0 rg 102 52 m 198 52 l 198 78 l 102 78 l 102 60 102 55 102 52 c h f ";
    const std::string cell = "0 G 100 50 100 30 re S ";

    // Drawn first, the shape is hidden by the shading, so nothing is lost when the table replaces
    // both.
    const Detected under = detect(disc + shade + cell);
    ASSERT_EQ(under.cells.size(), 1);
    EXPECT_EQ(under.cells[0].fillColor, kRed);
    EXPECT_THAT(std::vector(under.marks.begin(), under.marks.begin() + 2), ElementsAre(Table, Table));

    const Detected over = detect(shade + disc + cell);
    ASSERT_EQ(over.cells.size(), 1);
    EXPECT_EQ(over.cells[0].fillColor, kRed);
    EXPECT_THAT(std::vector(over.marks.begin(), over.marks.begin() + 2), ElementsAre(Table, Graphics));
}

TEST(TableDetection, OnlyAnOpaqueBoxShadesACell) {
    const std::string shade = "1 0 0 rg " + fillRect(100, 50, 100, 30);
    // At half opacity and over both cells: the first must keep the plain red and the second stay
    // white, while the box itself remains a drawing.
    const std::string translucent = "q /Half gs 0 1 0 rg " + fillRect(100, 50, 200, 30) + "Q ";
    const Detected page = detect(shade + translucent + "0 g " + drawGrid(strokeLine, {100, 200, 300}, {50, 80}));

    ASSERT_EQ(page.cells.size(), 2);
    EXPECT_EQ(page.cells[0].fillColor, kRed);
    EXPECT_EQ(page.cells[1].fillColor, kWhite);
    EXPECT_THAT(std::vector(page.marks.begin(), page.marks.begin() + 2), ElementsAre(Table, Graphics));
}

/// The rectangles of `fills`, a list of "re f" fills, as subpaths of one fill that `paint` fills.
std::string asOneFill(std::string fills, const std::string& more = "", const std::string& paint = "f") {
    // Without its "f" a rectangle stays part of the current path, which the one operator at the
    // end then paints. `fills` must set no colours, since PDF allows no colour operators while a
    // path is being built.
    for (std::size_t at = fills.find(" re f"); at != std::string::npos; at = fills.find(" re f", at))
        fills.replace(at, 5, " re");
    return fills + more + " " + paint + "\n";
}

TEST(TableDetection, TakesApartAFillOfRectanglesOnly) {
    const std::string grid = drawGrid(fillLine, {100, 200, 300}, {50, 80, 110});
    const std::string shade = fillRect(100, 50, 100, 30);
    // A rule far below the grid. The fill is one path with one mark, so replacing it by the table
    // would lose this rule; the cells are still found.
    const std::string stray = fillLine(100, 300, 300, 300);
    const struct {
        std::string drawing;
        // How many cells come out black, the colour of a fill that sets none.
        int shaded;
        CNodeUse mark;  ///< of the fill
    } cases[] = {
        {asOneFill(grid), 0, Table},
        {asOneFill(shade + grid), 1, Table},
        {asOneFill(grid + stray), 0, Graphics},  // the table does not draw the stray rule again
    };
    // The same rules as separate fills, for comparison.
    const Detected apart = detect(grid);
    for (const auto& [drawing, shaded, mark] : cases) {
        const Detected page = detect(drawing);
        EXPECT_EQ(boxesOf(page.cells), boxesOf(apart.cells)) << drawing;
        EXPECT_EQ(std::ranges::count(page.cells, kBlack, &TableCell::fillColor), shaded) << drawing;
        EXPECT_THAT(page.marks, ElementsAre(mark)) << drawing;
    }

    // With a slanted side or a curve among them, the rectangles are one drawing.
    for (const char* other : {" 400 400 m 450 450 l 400 450 l h", " 400 400 m 450 400 l 450 420 430 450 400 450 c h"}) {
        const Detected page = detect(asOneFill(grid, other));
        EXPECT_THAT(page.cells, IsEmpty()) << other;
        EXPECT_THAT(page.marks, ElementsAre(Graphics)) << other;
    }
}

TEST(TableDetection, DropsTheRectanglesOfAFillThatOnlyPaintAgain) {
    const std::vector<double> xs{100, 200, 300};
    const std::vector<double> ys{50, 80, 110};
    // Squares of half a point on the crossings, just where the rules already overlap. With a
    // negative width a square covers the same area but winds the other way.
    const auto corners = [&](bool reversed) {
        std::string squares;
        for (const double x : xs) {
            for (const double y : ys)
                squares += reversed ? fillRect(x + 0.25, y - 0.25, -0.5, 0.5) : fillRect(x - 0.25, y - 0.25, 0.5, 0.5);
        }
        return squares;
    };
    const std::string grid = drawGrid(fillLine, xs, ys);
    const Detected apart = detect(grid);
    ASSERT_EQ(apart.cells.size(), 4);

    const struct {
        std::string drawing;
        bool isTable;
    } cases[] = {
        {asOneFill(grid + corners(false)), true},  // each square winds as the rules around it
        {asOneFill(corners(false) + grid), true},
        {asOneFill(grid + grid), true},                       // every rule twice
        {asOneFill(grid + corners(true)), false},             // holes
        {asOneFill(grid + corners(false), "", "f*"), false},  // even-odd
    };
    for (const auto& [drawing, isTable] : cases) {
        const Detected page = detect(drawing);
        // A fill that is not taken apart gives no cells at all, not just fewer.
        EXPECT_EQ(boxesOf(page.cells), isTable ? boxesOf(apart.cells) : std::vector<PixelBox>{}) << drawing;
        EXPECT_THAT(page.marks, ElementsAre(isTable ? Table : Graphics)) << drawing;
    }
}

/// The rectangles that `rectanglesOf` gives for the one fill of `drawing`.
std::vector<fz_rect> rectanglesOfFill(const std::string& drawing) {
    // Needs no text, since nothing is detected here.
    const RecordedPage page(drawing, false);
    const auto fill = std::ranges::find(page.list.nodes, NodeCommand::FillPath, &fz_display_node::cmd);
    // The result is empty both for a fill that is not taken apart and for a drawing that records
    // no fill.
    return fill != page.list.nodes.end() ? rectanglesOf(*fill) : std::vector<fz_rect>{};
}

TEST(TableDetection, FindsTheHolesWhereRectanglesOverlapInPart) {
    const std::string left = fillRect(100, 50, 100, 30);
    // A bar one point high along the top of `left`. The box at (150, 60) overlaps `left` from 150
    // to 200 and 60 to 80. Wound alike, the two add up to 2 there and the area is painted; wound
    // against each other they add up to 0, and under the even-odd rule 2 counts as outside, so
    // either way there is a hole.
    const std::string rule = fillRect(100, 50, 100, 1);
    const struct {
        std::string drawing;
        std::size_t rectangles;  ///< 0 for a fill with a hole
    } cases[] = {
        {asOneFill(left + fillRect(150, 60, 100, 30)), 2},
        {asOneFill(left + fillRect(250, 60, -100, 30)), 0},  // winding the other way
        {asOneFill(left + fillRect(150, 60, 100, 30), "", "f*"), 0},
        {asOneFill(left + fillRect(200, 60, 100, 30), "", "f*"), 2},  // sharing a side only
        {asOneFill(left + fillRect(300, 60, -100, 30)), 2},
        // Rules that cross leave a dot where they overlap, which is no hole; rules that overlap along their length,
        // and boxes that cross, leave one.
        {asOneFill(drawGrid(fillLine, {100, 200}, {50, 80}), "", "f*"), 4},
        {asOneFill(rule + fillRect(150, 40, 2, -30)), 2},  // crossing, winding the other way
        {asOneFill(rule + fillRect(150, 50.5, 100, 1), "", "f*"), 0},
        {asOneFill(rule + fillRect(150, 50, 100, 1), "", "f*"), 0},
        {asOneFill(fillRect(100, 50, 100, 20) + fillRect(140, 30, 20, 60), "", "f*"), 0},
        {asOneFill(rule + fillRect(120, 50.25, 0.5, 0.5), "", "f*"), 0},  // a dot within the rule
    };
    for (const auto& [drawing, rectangles] : cases)
        EXPECT_EQ(rectanglesOfFill(drawing).size(), rectangles) << drawing;
    // Paths without any area: none at all, one that is only closed, and a lone starting point.
    for (const char* empty : {"f\n", "h f\n", "100 100 m f\n"})
        EXPECT_THAT(rectanglesOfFill(empty), IsEmpty()) << empty;
}

TEST(TableDetection, FindsTheCellsOfAGridOfCrossingBarsUnderEitherRule) {
    // Four rules each way bound nine cells. Under the even-odd rule the 16 squares where rules
    // cross stay unpainted, which must not cost a cell.
    const std::string grid = drawGrid(fillLine, {100, 200, 300, 400}, {50, 80, 110, 140});
    for (const char* paint : {"f", "f*"}) {
        const Detected page = detect(asOneFill(grid, "", paint));
        EXPECT_EQ(page.cells.size(), 9) << paint;
        EXPECT_THAT(page.marks, ElementsAre(Table)) << paint;
    }
}

TEST(TableDetection, LooksAtTheRectanglesOfAFillInAboutNLogNStepsHoweverTheyLie) {
    // Each layout is one fill of 2,000 rectangles.
    const auto fillOf = [](auto rectangle, const char* paint = "f") {
        // `i` runs from 0 to 1999, so even the innermost of the nested squares still has a side of
        // 0.2. The squares that overlap all others form about two million pairs, and the 1,000
        // rules each way cross a million times, so looking at each pair would break the limit.
        std::string drawing;
        for (int i = 0; i < 2000; ++i)
            drawing += rectangle(i);
        return asOneFill(drawing, "", paint);
    };
    const struct {
        const char* layout;
        std::string drawing;
        std::size_t rectangles;
    } cases[] = {
        {"bars side by side", fillOf([](int i) { return fillRect(50 + i * 0.25, 50, 0.125, 500); }), 2000},
        {"bars that touch", fillOf([](int i) { return fillRect(50 + i * 0.25, 50, 0.25, 500); }), 2000},
        {"stacked bars", fillOf([](int i) { return fillRect(50, 50 + i * 0.25, 500, 0.125); }), 2000},
        {"equal squares", fillOf([](int) { return fillRect(100, 100, 50, 50); }), 1},
        {"squares that overlap all others", fillOf([](int i) { return fillRect(50 + i * 0.05, 50, 300, 300); }), 2000},
        {"squares within squares",
         fillOf([](int i) { return fillRect(50 + i * 0.1, 50 + i * 0.1, 400 - i * 0.2, 400 - i * 0.2); }), 1},
        {"a grid of crossing rules",
         fillOf(
             [](int i) {
                 return i % 2 ? fillLine(50, 50 + i * 0.25, 550, 50 + i * 0.25)
                              : fillLine(50 + i * 0.25, 50, 50 + i * 0.25, 550);
             },
             "f*"),
         2000},
    };
    // 2,000 log² 2,000 is about 242,000.
    constexpr std::size_t kMostSteps = 500'000;
    for (const auto& [layout, drawing, rectangles] : cases) {
        // Without text the fill is the first node, which `at(0)` relies on.
        const RecordedPage page(drawing, false);
        const std::size_t before = nestingStepsForTest();
        EXPECT_EQ(rectanglesOf(page.list.nodes.at(0)).size(), rectangles) << layout;
        const std::size_t steps = nestingStepsForTest() - before;
        // Shows that the counter works at all; otherwise the limit below would hold for nothing.
        EXPECT_GT(steps, 0) << layout;
        EXPECT_LT(steps, kMostSteps) << layout;
    }
}

TEST(TableDetection, TakesApartNoMoreRectanglesOnAPageThanItsBudget) {
    // Bands of hatching, each one fill of as many bars as a fill may have, then the rules of a table as one fill.
    std::string hatching;
    for (int band = 0; band < 3; ++band) {
        std::string bars;
        for (int bar = 0; bar < 2000; ++bar)
            bars += fillRect(40 + bar * 0.25, 200 + band * 10, 0.125, 8);
        hatching += asOneFill(bars);
    }
    const std::string table = asOneFill(drawGrid(fillLine, {100, 200, 300}, {50, 80, 110}));
    const RecordedPage page(hatching + table);

    // Keyed by the position of a fill in the drawing, so the last entry is the one drawn last.
    const std::map<int, std::vector<fz_rect>> toSplit = fillsToSplit(page.list);
    std::size_t pieces = 0;
    for (const auto& [seq, rectangles] : toSplit)
        pieces += rectangles.size();
    EXPECT_LE(pieces, kMostPiecesPerPage);
    // One band and the table take 2,000 + 6 pieces. A second band does not fit, and if the bands
    // were served first, in drawing order, they could use up the budget before the table's turn.
    ASSERT_EQ(toSplit.size(), 2);
    EXPECT_EQ(toSplit.rbegin()->second.size(), 6);  // the table's, drawn last but split first
    EXPECT_EQ(toSplit.begin()->second.size(), 2000);

    // The budget has to work in the whole detection too: the grid after the hatching still gives
    // its four cells.
    EXPECT_EQ(detect(hatching + table).cells.size(), 4);
}

TEST(TableDetection, TellsRuledBoxesFromDrawings) {
    const std::pair<std::string, int> cases[] = {
        {"100 50 m 200 50 l 200 80 l 100 80 l 100 50 l h S", 1},  // back at its start before it closes
        {"100 50 m 107 50 l 107 57 l 100 57 l 100 50 l h S", 0},  // a check box
        {"100 50 m 200 50 l 210 80 l 100 80 l h S", 0},           // slanted
        {"100 50 m 200 50 l 200 60 200 70 200 80 c 100 80 l h S", 0},
        {"100 50 100 30 re S 110 55 m 190 75 l S", 0},  // the frame of a chart
    };
    // A box counts only if its sides are straight and upright. The curve in the fourth case has
    // all its points on the line x = 200 and still rules the box out; in the last, a slanted
    // stroke inside is enough.
    for (const auto& [drawing, cellCount] : cases) {
        const Detected page = detect(drawing);
        EXPECT_EQ(page.cells.size(), cellCount) << drawing;
        EXPECT_THAT(page.marks, Each(cellCount > 0 ? Table : Graphics)) << drawing;
    }
}

TEST(TableDetection, ConvertsToPixelsAndSnapsNearEdges) {
    // At 300 dpi 72 points are 300 pixels, and 1000 is added to each y, so the first box starts at
    // (300, 600 + 1000). The left edge of the second, 72.5 points, comes to 302 and snaps to 300;
    // its right edge, 217 points, comes to 904 and is too far from 900 to snap.
    const Detected page = detect("72 144 144 72 re S 72.5 288 144.5 72 re S", true, 300, 1000);
    EXPECT_EQ(page.cells.first().box, (PixelBox{300, 1600, 900, 1900}));
    EXPECT_EQ(page.cells.last().box, (PixelBox{300, 2200, 904, 2500}));
}

QList<TableCell> cellsAt(const std::vector<PixelBox>& boxes) {
    QList<TableCell> cells;
    for (const PixelBox& box : boxes)
        cells.append({.box = box});
    return cells;
}

TEST(TableDetection, SnappedCellsBesideEachOtherDoNotOverlap) {
    // The rule between the columns came out at 200 in one row and at 201 in the other.
    QList<TableCell> grid = cellsAt({{100, 50, 200, 80}, {201, 50, 300, 80}, {100, 80, 201, 110}, {200, 80, 300, 110}});
    // Changes the cells in place. Both odd edges move to 200, so the columns meet without a gap or
    // an overlap.
    snapCellEdges(grid);
    EXPECT_THAT(boxesOf(grid), ElementsAre(PixelBox{100, 50, 200, 80}, PixelBox{200, 50, 300, 80},
                                           PixelBox{100, 80, 200, 110}, PixelBox{200, 80, 300, 110}));

    // Boxes before and after. An overlap of 2 is closed, one of 4 is left. In the last case both
    // sides of the inner box are within 2 of 300, but only the right one moves; moving both would
    // leave it no width.
    const std::vector<std::pair<std::vector<PixelBox>, std::vector<PixelBox>>> cases = {
        {{{100, 50, 200, 82}, {100, 80, 200, 120}}, {{100, 50, 200, 80}, {100, 80, 200, 120}}},  // below
        {{{100, 50, 204, 80}, {200, 50, 300, 80}}, {{100, 50, 204, 80}, {200, 50, 300, 80}}},    // too far in
        {{{100, 50, 300, 80}, {298, 55, 299, 70}}, {{100, 50, 300, 80}, {298, 55, 300, 70}}},    // inside
    };
    for (const auto& [boxes, expected] : cases) {
        QList<TableCell> cells = cellsAt(boxes);
        snapCellEdges(cells);
        EXPECT_EQ(boxesOf(cells), expected);
    }
}

TEST(TableDetection, APageWithoutTextHasNoTables) {
    // The grid alone would give a cell, so only the missing text can be the reason for none.
    const Detected page = detect(drawGrid(fillLine, {100, 200}, {50, 80}), false);
    EXPECT_FALSE(page.hasText);
    EXPECT_THAT(page.cells, IsEmpty());
}

TEST(TableDetection, ACellRuledOverAndOverIsOneCell) {
    const std::string cell = drawGrid(fillLine, {100, 200}, {50, 80});
    std::string drawing;
    // Makes 50,000 rules, but all on the same four lines, so there are still only four corners.
    // Each copy has to be marked, not just the first.
    for (int copy = 0; copy < 12'500; ++copy)
        drawing += cell;

    const Detected page = detect(drawing);
    EXPECT_THAT(boxesOf(page.cells), ElementsAre(PixelBox{100, 50, 200, 80}));
    EXPECT_THAT(page.marks, Each(Table));
}

TEST(TableDetection, StopsForACancelWithTheCellsOfTheWholeSearchOrNone) {
    // Two different colours, neither of them white, so a cell whose shading was skipped or mixed
    // up shows. The page is recorded once, outside the callback, so the cancels hit only the
    // detection.
    RecordedPage page("1 0 0 rg " + fillRect(100, 50, 100, 30) + "0 0 1 rg " + fillRect(200, 50, 100, 30) + "0 g " +
                      drawGrid(strokeLine, {100, 200, 300}, {50, 80}));
    const Detected whole = page.detect();
    ASSERT_EQ(whole.cells.size(), 2);
    const auto fillsOf = [](const Detected& detected) {
        std::vector<Argb> fills;
        for (const TableCell& cell : detected.cells)
            fills.push_back(cell.fillColor);
        return fills;
    };
    for (const Detected& cancelled : resultsOfCancelsBetweenReads([&] { return page.detect(); })) {
        // A cancelled run may come back without cells. If it has some, they must be all of them
        // with their final colours.
        if (!cancelled.cells.isEmpty()) {
            EXPECT_EQ(fillsOf(cancelled), fillsOf(whole)) << "the shading of a cell is not left out";
        }
    }
}

TEST(TableDetection, WeighsStrokesThatCrossNothingInAboutNLogNSteps) {
    // 2,500 places, each with a short stroke across, one down and a slanted one that none of them touches.
    std::string drawing;
    for (int row = 0; row < 50; ++row) {
        for (int column = 0; column < 50; ++column) {
            // Each place takes up 7 by 9 points and the next begins after 11.5, so neighbours keep
            // at least 2.5 points apart.
            const double x = 10 + column * 11.5;
            const double y = 10 + row * 11.5;
            drawing += strokeLine(x, y, x + 4, y) + strokeLine(x + 7, y + 2, x + 7, y + 6) +
                       strokeLine(x, y + 6, x + 3, y + 9);
        }
    }
    RecordedPage page(drawing);
    // The search is counted in two places, so both counters are added up.
    const std::size_t start = rulingPairStepsForTest() + boxTreeStepsForTest();
    EXPECT_THAT(page.detect().cells, IsEmpty());
    // Weighing each stroke against all others would take over 18 million steps.
    EXPECT_LT(rulingPairStepsForTest() + boxTreeStepsForTest() - start, 1'000'000u);
}

TEST(TableDetection, WeighsRulesThatTouchNoCellInAboutNLogNSteps) {
    // A grid of 400 cells, and a rule beside it filled 10,000 times over: weighing each copy against every cell took 4
    // million steps. The copies still become graphics, and the grid's rules stay the table's.
    std::string drawing = drawGrid(fillLine, steps(21, 20), steps(21, 20));
    // The grid ends at 420, so the rule from 500 to 560 touches no cell.
    for (int copy = 0; copy < 10'000; ++copy)
        drawing += fillLine(500, 100, 560, 100);
    RecordedPage page(drawing);
    const std::size_t start = rulingPairStepsForTest() + boxTreeStepsForTest();
    const Detected detected = page.detect();
    EXPECT_LT(rulingPairStepsForTest() + boxTreeStepsForTest() - start, 500'000u);
    EXPECT_EQ(detected.cells.size(), 400);
    EXPECT_EQ(std::ranges::count(detected.marks, Graphics), 10'000);
}

TEST(TableDetection, GivesUpPastThePointLimits) {
    // Strokes and fills have limits of their own: 20 by 20 strokes, 400 crossings, still pass, as
    // do 50 by 40 fills, 2,000 crossings.
    EXPECT_EQ(detect(drawGrid(strokeLine, steps(20, 10), steps(20, 10))).cells.size(), 19 * 19);
    EXPECT_EQ(detect(drawGrid(fillLine, steps(50, 10), steps(40, 10))).cells.size(), 49 * 39);

    // One rule more than above, 420 or 2,040 crossings, and the whole page goes without tables.
    // With 25,000 rules each way there would be 625 million crossings, too many to gather first
    // and count afterwards.
    for (const std::string& drawing :
         {drawGrid(strokeLine, steps(21, 10), steps(20, 10)), drawGrid(fillLine, steps(51, 10), steps(40, 10)),
          drawGrid(strokeLine, steps(25000, 0.02), steps(25000, 0.02)),
          drawGrid(fillLine, steps(25000, 0.02), steps(25000, 0.02))}) {
        const Detected page = detect(drawing);
        EXPECT_THAT(page.cells, IsEmpty());
        // Giving up must leave no path marked for a table that does not exist, or its rules would
        // vanish from the page.
        EXPECT_EQ(std::ranges::count(page.marks, Table), 0);
    }
}

}  // namespace
}  // namespace lumvex::test
