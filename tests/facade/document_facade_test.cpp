#include <gmock/gmock.h>

#include "base/file_system.h"
#include "facade/document_facade.h"
#include "image/jpeg_encoder.h"
#include "support/archive.h"
#include "support/files.h"
#include "support/page_records.h"

namespace lumvex::test {
namespace {

constexpr float kDpi = 300;

/// A grid with a row for each line.
QList<GridCell> rowsFor(const QList<TextLine>& lines) {
    QList<GridCell> cells;
    for (int row = 0; row < lines.size(); ++row)
        cells.append({.row = row, .lineIndex = row});
    return cells;
}

/// The exact height of each paragraph that `paragraphs` selects.
Strings heightsOf(const Archive& docx, const std::string& paragraphs = "//w:body/w:p") {
    const Xml styles = docx.xml("word/styles.xml");
    Strings heights;
    for (const std::string& id : docx.xml("word/document.xml").all(paragraphs + "/w:pPr/w:pStyle/@w:val"))
        heights.push_back(styles.text("//w:style[@w:styleId='" + id + "']//w:spacing[@w:lineRule='exact']/@w:line"));
    return heights;
}

/// The tab stops of the paragraphs that show text.
Strings tabStopsOf(const Archive& docx) {
    const Xml styles = docx.xml("word/styles.xml");
    Strings stops;
    for (const std::string& id : docx.xml("word/document.xml").all("//w:p[w:r/w:t]/w:pPr/w:pStyle/@w:val")) {
        for (const std::string& stop : styles.all("//w:style[@w:styleId='" + id + "']//w:tab/@w:pos"))
            stops.push_back(stop);
    }
    return stops;
}

/// The indent on `side` of each paragraph that `paragraphs` selects, empty where there is none.
Strings indentsOf(const Archive& docx, const std::string& side, const std::string& paragraphs = "//w:p") {
    const Xml styles = docx.xml("word/styles.xml");
    Strings indents;
    for (const std::string& id : docx.xml("word/document.xml").all(paragraphs + "/w:pPr/w:pStyle/@w:val")) {
        const Strings indent = styles.all("//w:style[@w:styleId='" + id + "']//w:ind/@w:" + side);
        indents.push_back(indent.empty() ? "" : indent.front());
    }
    return indents;
}

/// The right indent of each paragraph of the body and of its text boxes.
Strings rightIndentsOf(const Archive& docx) {
    return indentsOf(docx, "right");
}

class Facade : public testing::Test {
protected:
    Facade() { CDocumentFacade::setTempPath(workDir.path()); }

    void startDocx() {
        facade.createDocx(1);
        facade.setDocxPageSize(1, kDpi, 2480, 3508);
    }

    Archive saveDocx() {
        EXPECT_TRUE(facade.saveDocx(target));
        return Archive(target);
    }

    void addText(const QList<TextLine>& lines, int top, int bottom, bool lastBlock) {
        EXPECT_TRUE(facade.addFlowText(lines, rowsFor(lines), {0, top, 2480, bottom}, lastBlock));
    }

    QString writeJpeg() const {
        return folder.write("picture.jpg", encodeJpegToMemory(*createDib(8, 8, kRgb565Bits))->toStdString());
    }

    TempDir workDir;
    TempDir folder;
    QString target = folder.path("out");
    CDocumentFacade facade;

    const QList<TextLine> cellLines{lineOf("cell", {0, 0, 100, 40})};
    const QList<TableCell> noRules;
    const CellGrid oneCell{.columnWidths = {500}, .rowHeights = {100}, .cells = {{.lineIndex = 0}}};
    const GridContent table{oneCell, cellLines, noRules, kDpi};
};

TEST_F(Facade, StacksBlocksDownThePage) {
    startDocx();
    addText({lineOf("one", {0, 200, 90, 250}), lineOf("two", {0, 252, 90, 301})}, 0, 1000, false);
    ASSERT_TRUE(facade.addTable(table, {301, 1000, 801, 1100}));
    addText({}, 1100, 1108, false);
    addText({}, 1108, 1118, false);
    addText({lineOf("three", {0, 1200, 90, 1250})}, 1150, 3508, true);
    const Archive docx = saveDocx();
    const Xml body = docx.xml("word/document.xml");

    EXPECT_EQ(body.all("//w:pgSz/@w:w | //w:pgSz/@w:h"), (Strings{"11904", "16838"}));
    EXPECT_EQ(body.all("//w:body/*"), (Strings{"", "one", "two", "", "cell", "", "", "three", ""}));
    EXPECT_EQ(heightsOf(docx), (Strings{"960", "240", "244", "3336", "28", "240", "240"}));
    EXPECT_EQ(body.all("//w:tblW/@w:w | //w:tblInd/@w:w"), (Strings{"2400", "1445"}));
}

TEST_F(Facade, TabsAcrossToEachSpan) {
    startDocx();
    addText({lineOf({spanOf("a", {100, 0, 200, 50}), spanOf("b", {250, 0, 300, 50}), spanOf("c", {303, 0, 350, 50}),
                     spanOf("d", {350, 0, 400, 50})})},
            0, 3508, true);
    const Archive docx = saveDocx();
    const Xml body = docx.xml("word/document.xml");

    // The line's indent takes it to its start. A gap within a line keeps to the default stops, which a stop of its own
    // would clear before it.
    EXPECT_EQ(indentsOf(docx, "left", "//w:p[w:r/w:t]"), Strings{"480"});
    EXPECT_EQ(body.count("//w:r[w:tab][w:rPr/w:rStyle/@w:val='Character0']"), 0);
    EXPECT_EQ(body.count("//w:r[w:tab][w:rPr/w:rStyle/@w:val='Character1']"), 10);
    // Text that follows on in the same style is one run.
    EXPECT_EQ(body.all("//w:t"), (Strings{"a", "bcd"}));
    EXPECT_THAT(tabStopsOf(docx), testing::IsEmpty());
}

TEST_F(Facade, StartsARowAtItsIndentAndEachFurtherLineAtATabStopOfItsOwn) {
    const QList<TextLine> columns{lineOf("a", {100, 0, 200, 50}), lineOf("b", {250, 0, 300, 50})};
    const QList<GridCell> row{{.column = 0, .lineIndex = 0}, {.column = 1, .lineIndex = 1}};

    startDocx();
    EXPECT_TRUE(facade.addFlowText(columns, row, {0, 0, 2480, 3508}, true));
    const Archive docx = saveDocx();
    EXPECT_EQ(indentsOf(docx, "left", "//w:p[w:r/w:t]"), Strings{"480"});
    EXPECT_EQ(docx.xml("word/document.xml").count("//w:tab"), 1);
    EXPECT_EQ(tabStopsOf(docx), Strings{"1200"});
}

TEST_F(Facade, StartsEachLineOfASlideAtItsMarginAndEachColumnInABoxOfItsOwn) {
    // Two columns, the second of which "d" joins a little right of its edge and "f" joins from the start of its row,
    // and "e", which lies beyond its reach.
    const QList<TextLine> lines{lineOf("a", {100, 0, 200, 50}),      lineOf("b", {1250, 0, 1300, 50}),
                                lineOf("c", {120, 100, 200, 150}),   lineOf("d", {1260, 100, 1300, 150}),
                                lineOf("e", {1400, 200, 1500, 250}), lineOf("f", {1250, 200, 1300, 250})};
    const QList<GridCell> cells{{.column = 0, .row = 0, .lineIndex = 0}, {.column = 1, .row = 0, .lineIndex = 1},
                                {.column = 0, .row = 1, .lineIndex = 2}, {.column = 1, .row = 1, .lineIndex = 3},
                                {.column = 0, .row = 2, .lineIndex = 5}, {.column = 1, .row = 2, .lineIndex = 4}};
    facade.createPptx(1);
    facade.setPptxSlideSize(1, kDpi, 2480, 3508);
    EXPECT_TRUE(facade.addFlowText(lines, cells, {0, 0, 2480, 3508}, true));
    // A frame measures its columns from its own corner.
    EXPECT_TRUE(facade.addTextFrame(lines.mid(0, 2), cells.mid(0, 2), {1440, 2880, 4320, 5760}));
    ASSERT_TRUE(facade.savePptx(target));
    const Xml slide = Archive(target).xml("ppt/slides/slide1.xml");

    const auto texts = [&](int shape) { return slide.all("(//p:sp)[" + std::to_string(shape) + "]//a:t"); };
    const auto margins = [&](int shape) {
        return slide.all("(//p:sp)[" + std::to_string(shape) + "]//a:p[a:r]/a:pPr/@marL");
    };
    EXPECT_EQ(slide.all("//p:sp/p:spPr/a:xfrm/a:off/@x"), (Strings{"0", "3810000", "4267200", "914400", "4724400"}));
    EXPECT_EQ(slide.all("//p:sp/p:spPr/a:xfrm/a:off/@y"), (Strings{"0", "0", "609600", "1828800", "1828800"}));
    EXPECT_EQ(texts(1), (Strings{"a", "c"}));
    EXPECT_EQ(margins(1), (Strings{"304800", "365760"}));
    EXPECT_EQ(texts(2), (Strings{"b", "d", "f"}));
    EXPECT_EQ(margins(2), (Strings{"0", "30480", "0"}));
    EXPECT_EQ(texts(3), Strings{"e"});
    EXPECT_EQ(texts(4), Strings{"a"});
    EXPECT_EQ(texts(5), Strings{"b"});
    EXPECT_EQ(slide.count("//a:pPr[@defTabSz!='15240']"), 0);
}

TEST_F(Facade, OpensASlidesColumnBoxOnlyAtAGutter) {
    const struct {
        QList<TextLine> lines;
        int boxes;
        Strings firstBox;
    } cases[] = {
        // The words of justified lines stay in one box, their gaps spaces: about one an em.
        {justifiedRows(), 1, {"word word word word word", "word word word   word", "word word word"}},
        {twoColumnRows(), 2, {"left", "left", "left", "left"}},
    };
    for (const auto& [lines, boxes, firstBox] : cases) {
        facade.createPptx(1);
        facade.setPptxSlideSize(1, kDpi, 2480, 3508);
        addText(lines, 0, 3508, true);
        ASSERT_TRUE(facade.savePptx(target));
        const Xml slide = Archive(target).xml("ppt/slides/slide1.xml");

        EXPECT_EQ(slide.count("//p:sp"), boxes);
        EXPECT_EQ(slide.all("(//p:sp)[1]//a:p[a:r]"), firstBox);
    }
}

TEST_F(Facade, CarriesNoTabIntoASlide) {
    facade.createPptx(1);
    facade.setPptxSlideSize(1, kDpi, 2480, 3508);
    // Text far beside the page begins at its edge; a gap of less than a tab within a line needs no box.
    addText({lineOf({spanOf("a", {0, 0, 2380, 50}), spanOf("b", {2383, 0, 2400, 50})}),
             lineOf("c", {50'000, 100, 50'010, 150}),
             lineOf({spanOf("d", {300, 200, 400, 250}), spanOf("e", {600, 200, 700, 250})})},
            0, 3508, true);
    ASSERT_TRUE(facade.savePptx(target));
    const Xml slide = Archive(target).xml("ppt/slides/slide1.xml");

    EXPECT_EQ(slide.count("//a:t[contains(., '\t')]"), 0);
    EXPECT_EQ(slide.all("(//p:sp)[1]//a:p[a:r]/a:pPr/@marL"), (Strings{"0", "7559040", "914400"}));
    EXPECT_EQ(slide.all("(//p:sp)[1]//a:p[a:r]"), (Strings{"ab", "c", "d"}));
    EXPECT_EQ(slide.all("(//p:sp)[2]//a:t"), Strings{"e"});
}

TEST_F(Facade, TabsNoFurtherThanThePageIsWide) {
    startDocx();
    addText({lineOf({spanOf("a", {0, 0, 2380, 50}), spanOf("b", {50'000, 0, 50'010, 50}),
                     spanOf("c", {90'000, 0, 90'010, 50})})},
            0, 3508, true);
    const Xml body = saveDocx().xml("word/document.xml");

    EXPECT_EQ(body.count("//w:tab"), 20 + 1);
    EXPECT_EQ(body.all("//w:t"), (Strings{"a", "b", "c"}));
}

TEST_F(Facade, LetsALineRunPastItsRightEdgeAsFarAsABroadFontWouldSetIt) {
    startDocx();
    TextSpan bold = spanOf("HH", {2300, 200, 2350, 250});
    bold.bold = true;
    const QList<TextLine> page{
        lineOf("within", {0, 0, 100, 50}), lineOf("aaaaaaaaaa", {2250, 50, 2450, 100}),
        lineOf({bold, spanOf(QString::fromUtf16(u"\u4e2d\u6587"), {2390, 200, 2430, 250})}),
        lineOf("ab", {2300, 260, 2600, 300}),
        lineOf({spanOf("aaaaaaaaaa", {2000, 320, 2200, 370}), spanOf("aaaaaaaaaa", {2220, 320, 2420, 370})})};
    addText(page, 0, 3508, true);
    const QList<TextLine> boxed{lineOf("fits", {0, 0, 300, 50}),
                                lineOf("abcdefghijklmnopqrstuvwxyz", {0, 50, 500, 100})};
    EXPECT_TRUE(facade.addTextFrame(boxed, rowsFor(boxed), {1440, 2880, 4320, 5760}));
    const Archive docx = saveDocx();

    // The first paragraph holds the text box, 2,880 twips wide, whose two paragraphs follow it; its alphabet, 2,400
    // twips wide, grows to 15.17 em, 3,034 twips in 10 points. On the page of 11,904 twips: ten letters "a" of 0.62 em
    // grow from 960 twips to 1,240 after 10,800; two bold capitals "H" of 0.95 em after 11,040 grow by 140 twips to
    // 11,420, the tabs after them run on to the default stop at 11,592, and two East Asian characters an em each end
    // at 11,992; a line spaced wider than any stand-in would set it ends at 12,480; two words of ten letters "a" from
    // 9,600 with a word space of 0.32 em, 64 twips, between them end at 12,144. No spacer gets any slack.
    EXPECT_EQ(rightIndentsOf(docx), (Strings{"", "", "-154", "-136", "", "-88", "", "-576", "", "-240"}));
}

TEST_F(Facade, LetsALineRunOnAsFarAsAStandInFontCarriesItsTabsToTheNextStops) {
    // Each line starts at a stop of its own: "b" at 1,200 twips and "c" at 11,040. Set in the stand-in widths, the ten
    // letters before the first stop reach 1,240, so its tab runs on to the second stop; the tab after them runs on to
    // the default stop at 12,288, and "ab", 1.27 em wide, ends 638 twips past the page.
    const QList<TextLine> columns{lineOf("aaaaaaaaaa", {0, 0, 200, 50}), lineOf("aaaaaaaaaa", {250, 0, 450, 50}),
                                  lineOf("ab", {2300, 0, 2340, 50})};
    const QList<GridCell> row{
        {.column = 0, .lineIndex = 0}, {.column = 1, .lineIndex = 1}, {.column = 2, .lineIndex = 2}};

    startDocx();
    EXPECT_TRUE(facade.addFlowText(columns, row, {0, 0, 2480, 3508}, true));
    const Archive docx = saveDocx();
    EXPECT_EQ(tabStopsOf(docx), (Strings{"1200", "11040"}));
    EXPECT_EQ(rightIndentsOf(docx), (Strings{"-638"}));
}

TEST_F(Facade, LetsALineInACondensedFaceThatReadersLackRunOnAsFarAsThePageIsWide) {
    // Nine letters of 10 points are 1,116 twips, 232 pixels, wide in the stand-in widths.
    const auto spanIn = [](const QString& font, int width, int top) {
        TextSpan span = spanOf("condensed", {0, top, width, top + 50});
        span.fontName = font;
        return span;
    };
    // Letters 10 pixels wide, spread apart by a space of 310.
    TextSpan spread = spanOf("con densed", {0, 150, 400, 200});
    spread.fontName = "Quillan Cond";
    for (int i = 0, left = 0; i < spread.charBoxes.size(); left = spread.charBoxes[i++].right)
        spread.charBoxes[i] = {left, 150, left + (spread.text[i] == u' ' ? 310 : 10), 200};
    const QList<TextLine> lines{lineOf({spanIn("Quillan Cond", 100, 0)}), lineOf({spanIn("Arial Narrow", 100, 50)}),
                                lineOf({spanIn("Quillan", 200, 100)}), lineOf({spread})};

    startDocx();
    addText(lines, 0, 3508, true);
    const Archive docx = saveDocx();
    // A face that readers know by name, or one that the PDF sets nearly as broad as the stand-ins, is bounded; the
    // others may run on as far as the page is wide, however their spaces spread them.
    EXPECT_EQ(rightIndentsOf(docx), (Strings{"-11904", "", "", "-11904"}));
}

/// A span in 10 points at `left` whose characters the PDF advances by `ems` each, in the order of its text.
TextSpan spanSetIn(const QString& font, const QString& text, const std::vector<double>& ems, int left, int top) {
    constexpr double kPixelsPerEm = 10 * kDpi / 72;
    TextSpan span = spanOf(text, {left, top, left + 1, top + 50});
    span.fontName = font;
    double right = left;
    for (int i = 0; i < text.size(); ++i) {
        const double advance = ems[i % ems.size()] * kPixelsPerEm;
        span.charBoxes[i] = {static_cast<int>(std::lround(right)), top, static_cast<int>(std::lround(right + advance)),
                             top + 50};
        right += advance;
    }
    span.box.right = static_cast<int>(std::lround(right));
    return span;
}

TEST_F(Facade, GivesThePagesWidthOnlyToFacesThatThePdfSetsCondensed) {
    // A Times sets "illicit" at 0.28 em a letter but for the "c", 0.44; the stand-ins at 0.32 to 0.57, 0.82 of them.
    const std::vector<double> times{0.278, 0.278, 0.278, 0.278, 0.444, 0.278, 0.278};
    const std::vector<double> timesBold{0.222, 0.222, 0.222, 0.222, 0.355, 0.222, 0.222};
    // An Arial Narrow sets "narrow face" at about 0.65 of the stand-ins.
    const std::vector<double> narrow{0.4, 0.4, 0.26, 0.26, 0.4, 0.56, 0.21, 0.23, 0.4, 0.37, 0.4};
    const QList<TextLine> lines{
        lineOf({spanSetIn("F1", "illicitillicit", times, 0, 0)}),
        // A twin of a family that readers know, however narrow.
        lineOf({spanSetIn("NimbusRomNo9L", "illicitillicit", timesBold, 0, 50)}),
        lineOf({spanSetIn("F2", "narrow face", narrow, 0, 100)}),
        // Marks that the PDF sets without moving on, a leader of dots, and one narrow letter of a formula.
        lineOf({spanSetIn("Unnamed-T3", "bbbbbbbb", {0}, 0, 150)}),
        lineOf({spanSetIn("F3", "............", {0.15}, 0, 200)}),
        lineOf(
            {spanSetIn("CMMI10", "b", {0.43}, 0, 250), spanSetIn("CMR10", " = 1", {0.28, 0.78, 0.28, 0.5}, 18, 250)}),
    };

    startDocx();
    addText(lines, 0, 3508, true);
    EXPECT_EQ(rightIndentsOf(saveDocx()), (Strings{"", "", "-11904", "", "", ""}));
}

TEST_F(Facade, BoundsALineOfSignsByTheWidestThatTheStandInsSetThem) {
    // Twenty dingbats that the PDF sets half an em apart, as a page in a face of its own may map its letters, take
    // 2,000 twips after 9,888; the stand-ins set such signs up to 0.9 em, and the line may reach 13,488.
    const QString signs(20, QChar(0x2714));
    startDocx();
    addText({lineOf({spanSetIn("F15", signs, {0.5}, 2060, 0)})}, 0, 3508, true);
    EXPECT_EQ(rightIndentsOf(saveDocx()), Strings{"-1584"});
}

TEST_F(Facade, MeasuresTheTextOfAFrameFromItsCorner) {
    startDocx();
    const QList<TextLine> lines{lineOf("boxed", {0, 10, 90, 60})};
    EXPECT_TRUE(facade.addTextFrame({}, {{}}, {0, 0, 100, 100}));
    EXPECT_TRUE(facade.addTextFrame(lines, rowsFor(lines), twipsFromPixels({300, 600, 1500, 900}, kDpi)));
    const Archive docx = saveDocx();

    EXPECT_THAT(docx.xml("word/document.xml").all("//v:shape/@style"),
                testing::ElementsAre(testing::HasSubstr("margin-left:72pt;margin-top:144pt;width:523pt;height:72pt")));
    EXPECT_EQ(heightsOf(docx, "//w:txbxContent/w:p"), (Strings{"48", "240"}));
}

TEST_F(Facade, ShrinksAPageThatIsTooLargeForWordWithAllOnIt) {
    facade.createDocx(2);
    facade.setDocxPageSize(1, kDpi, 6600, 44 * 300);
    QList<TextLine> lines{lineOf("text", {200, 400, 900, 500})};
    lines[0].spans[0].fontSize = 24;
    ASSERT_TRUE(facade.addPicture({.pixelBox = {0, 0, 600, 1200}, .imagePath = writeJpeg()}, kDpi, true));
    addText(lines, 0, 1000, false);
    ASSERT_TRUE(facade.addTable({oneCell, lines, noRules, kDpi}, {300, 1000, 800, 1100}));
    ASSERT_TRUE(facade.addTextFrame(lines, rowsFor(lines), {1440, 2880, 4320, 5760}));
    facade.setDocxPageSize(2, kDpi, 300, 600);
    const Archive docx = saveDocx();
    const Xml body = docx.xml("word/document.xml");

    EXPECT_EQ(body.all("//w:pgSz/@w:w | //w:pgSz/@w:h"), (Strings{"15840", "31680", "1440", "2880"}));
    EXPECT_EQ(body.all("//wp:extent/@*"), (Strings{"914400", "1828800"}));
    EXPECT_EQ(heightsOf(docx), (Strings{"960", "240", "1180"}));
    EXPECT_EQ(indentsOf(docx, "left", "//w:p[w:r/w:t]"), (Strings{"480", "480"}));
    EXPECT_EQ(body.all("//w:r[w:t]/w:rPr/w:sz/@w:val"), Strings(3, "24"));
    EXPECT_EQ(body.all("//w:tblW/@w:w | //w:tblInd/@w:w"), (Strings{"1200", "720"}));
    EXPECT_THAT(body.text("//v:shape/@style"), testing::HasSubstr("left:36pt;margin-top:72pt;width:756pt;height:72pt"));
}

TEST_F(Facade, ConsumesThePictureFilesThatItCanLoad) {
    startDocx();
    const QString broken = folder.write("broken.jpg", "no picture");
    EXPECT_FALSE(facade.addPicture({.imagePath = broken}, kDpi, true));
    EXPECT_TRUE(facade.addPicture({.pixelBox = {300, 600, 900, 750}, .imagePath = writeJpeg()}, kDpi, false));
    EXPECT_EQ(folder.files(), Strings{"broken.jpg"});

    const Xml body = saveDocx().xml("word/document.xml");
    EXPECT_EQ(body.all("//@behindDoc | //wp:posOffset | //wp:extent/@*"),
              (Strings{"0", "914400", "1828800", "1828800", "457200"}));
}

TEST_F(Facade, AddsNothingWithoutAPageAndSavesAWriterOnlyOnce) {
    const auto expectRefusals = [&] {
        EXPECT_FALSE(facade.addFlowText({}, {}, {}, true));
        EXPECT_FALSE(facade.addTextFrame(cellLines, oneCell.cells, {}));
        EXPECT_FALSE(facade.addTable(table, {}));
        EXPECT_FALSE(facade.addPicture({.imagePath = writeJpeg()}, kDpi, true));
        EXPECT_FALSE(facade.addSheetTable(1, 1, table, writeJpeg()));
    };
    expectRefusals();
    startDocx();
    facade.setDocxPageSize(2, kDpi, 100, 100);
    expectRefusals();

    EXPECT_FALSE(facade.saveDocx(folder.path("missing/out")));
    EXPECT_FALSE(facade.saveDocx(target));
    EXPECT_FALSE(sysFileExists(target));
}

TEST_F(Facade, SizesSlidesForTheLargestPage) {
    startDocx();  // left over from a cancelled job
    facade.createPptx(2);
    facade.setPptxSlideSize(1, kDpi, 2480, 1000);
    addText({lineOf("first", {0, 0, 90, 50})}, 0, 1000, true);
    facade.setPptxSlideSize(2, kDpi, 2000, 3508);
    addText({lineOf("second", {0, 0, 90, 50})}, 0, 3508, true);
    ASSERT_TRUE(facade.savePptx(target));

    const Archive pptx(target);
    EXPECT_EQ(pptx.xml("ppt/presentation.xml").all("//p:sldSz/@cx | //p:sldSz/@cy"), (Strings{"7559040", "10692384"}));
    EXPECT_EQ(pptx.xml("ppt/slides/slide2.xml").all("//a:t"), Strings{"second"});
}

TEST_F(Facade, ShrinksAPageThatIsTooLargeForASlideWithAllOnIt) {
    // A page of 14,400 by 792 points shrinks to 28% to fit the widest slide; one of 1,000,000 by 1,000 points, to
    // less than a tenth of that, gets the same width and sets its text at the least size.
    facade.createPptx(2);
    facade.setPptxSlideSize(1, kDpi, 60'000, 3300);
    QList<TextLine> lines{lineOf("text", {2000, 400, 9000, 500})};
    lines[0].spans[0].fontSize = 25;
    ASSERT_TRUE(facade.addPicture({.pixelBox = {0, 0, 60'000, 3300}, .imagePath = writeJpeg()}, kDpi, true));
    ASSERT_TRUE(facade.addPicture({.pixelBox = {3000, 600, 9000, 1800}, .imagePath = writeJpeg()}, kDpi, false));
    EXPECT_TRUE(facade.addFlowText(lines, rowsFor(lines), {0, 0, 60'000, 1000}, false));
    ASSERT_TRUE(facade.addTable({oneCell, lines, noRules, kDpi}, {1000, 1000, 1500, 1100}));
    ASSERT_TRUE(facade.addTextFrame(lines, rowsFor(lines), {14'400, 2880, 43'200, 5760}));
    facade.setPptxSlideSize(2, kDpi, 1'000'000 * 300 / 72, 1000 * 300 / 72);
    ASSERT_TRUE(
        facade.addPicture({.pixelBox = {0, 0, 1'000'000 * 300 / 72, 300}, .imagePath = writeJpeg()}, kDpi, false));
    EXPECT_TRUE(facade.addFlowText(lines, rowsFor(lines), {0, 0, 1'000'000 * 300 / 72, 1000}, true));
    ASSERT_TRUE(facade.savePptx(target));
    const Archive pptx(target);
    const Xml first = pptx.xml("ppt/slides/slide1.xml");
    const Xml second = pptx.xml("ppt/slides/slide2.xml");

    EXPECT_EQ(pptx.xml("ppt/presentation.xml").all("//p:sldSz/@cx | //p:sldSz/@cy"), (Strings{"51206400", "2816352"}));
    EXPECT_EQ(first.all("//p:bg//a:fillRect/@*"), Strings{});
    // The background fills the slide, and the picture, the text box and the table's column shrink with the page.
    EXPECT_EQ(first.all("//p:pic//a:xfrm/*/@*"), (Strings{"2560320", "511810", "5120640", "1024255"}));
    EXPECT_EQ(first.all("//p:sp/p:spPr/a:xfrm/a:off/@*"), (Strings{"0", "0", "2560320", "511810"}));
    EXPECT_EQ(first.all("//a:gridCol/@w"), Strings{"426720"});
    EXPECT_EQ(first.all("//a:r/a:rPr/@sz"), Strings(3, "700"));
    EXPECT_EQ(second.all("//p:pic//a:xfrm/a:ext/@cx"), Strings{"51206400"});
    EXPECT_EQ(second.all("//a:rPr/@sz"), Strings{"100"});
}

TEST_F(Facade, FillsASheetForEachPageOrOneForAll) {
    for (const auto& [sheetPerPage, names] :
         {std::pair{true, Strings{"Page 4", "Page 9"}}, std::pair{false, Strings{"All Page"}}}) {
        facade.createXlsx(target, 2, sheetPerPage);
        const QString picture = writeJpeg();
        EXPECT_FALSE(facade.addSheetTable(1, 4, table, folder.path("missing.jpg")));
        EXPECT_TRUE(facade.addSheetTable(1, 4, table, picture));
        EXPECT_TRUE(facade.addSheetTable(2, 9, table, picture));
        ASSERT_TRUE(facade.saveXlsx());

        const Archive xlsx(target);
        EXPECT_EQ(xlsx.faults(), Strings{});
        EXPECT_EQ(xlsx.xml("xl/workbook.xml").all("//sheet/@name"), names);
        EXPECT_EQ(xlsx.xml("xl/sharedStrings.xml").all("//t"), Strings{"cell"});
    }
}

}  // namespace
}  // namespace lumvex::test
