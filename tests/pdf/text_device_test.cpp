/*
 * Interprets small PDF pages through the text device and checks how glyphs are grouped into spans,
 * lines and blocks, which styles are gathered, and where the boxes of characters lie. Collected
 * runs the page in its constructor, so a test reads a finished page and style sheet. Content
 * streams count y up from the bottom of the page, while the boxes count it down from the top.
 */
#include <QStringList>

#include <gmock/gmock.h>

#include "pdf/text_device.h"
#include "support/open_pdf.h"

namespace lumvex::test {
namespace {

struct Collected {
    explicit Collected(const PdfBuilder& builder) : pdf(builder) {
        // The run has to wait for the constructor's body: it writes to the sheet and the page,
        // which are built after the document.
        runPage(pdf.page(), *fz_new_text_device(pdf.context.get(), &sheet, &page), fz_identity);
    }

    /// "|" stands between spans, "/" between lines and "#" between blocks.
    QString outline() const {
        QStringList blocks;
        for (const fz_text_block& block : page.blocks) {
            QStringList lines;
            for (const fz_text_line& line : block.lines) {
                QStringList spans;
                for (const fz_styled_text_span& span : line.spans) {
                    // Starting with an empty string keeps a span without characters visible
                    // between the separators.
                    spans.append("");
                    for (const fz_text_char& character : span.chars)
                        spans.last().append(QChar(character.c));
                }
                lines.append(spans.join('|'));
            }
            blocks.append(lines.join('/'));
        }
        return blocks.join('#');
    }

    // Declared first and so destroyed last: the styles of the sheet hold fonts that were loaded in
    // this document's context.
    OpenPdf pdf;
    fz_text_sheet sheet;
    fz_text_page page;
};

TEST(TextDevice, GroupsGlyphsIntoSpansLinesAndBlocks) {
    // Numbers in a TJ array are thousandths of the font size, and a negative one moves to the
    // right. A gap of 0.17 em therefore joins two letters, gaps of 0.19 and 0.89 em put a space
    // between them, and 0.91 em starts a new block. A gap next to a real space adds no second one.
    // Downwards, a step of 1.2 em continues the block and one of 4 em starts another.
    const struct {
        const char* operators;
        const char* outline;
        // Styles are counted once even if they return: black, red and black again make three spans
        // but two styles.
        size_t styles = 1;
    } cases[] = {
        // A Times space that a justified line shrinks is 0.19 em.
        {"[(a) -170 (b) -190 (c) -890 (d)] TJ", "ab c d"},
        {"[(a ) -500 (b)] TJ", "a b"},
        {"[(a) -500 ( b)] TJ", "a b"},
        {"[(a) 500 (b)] TJ", "ab"},
        {"[(a) -910 (b)] TJ", "a#b"},
        {"(a) Tj 4 Ts (b) Tj", "ab"},
        {"(one) Tj 0 -12 Td (two) Tj 0 -40 Td (far) Tj", "one/two#far"},
        {"(left) Tj 100 0 Td (right) Tj -100 -12 Td (below) Tj", "left/below#right"},
        {"(a) Tj 1 0 0 rg (b) Tj 0 g (c) Tj", "a|b|c", 2},
        {"(a) Tj /Faint gs (b) Tj", "a|b", 2},
        {"(a) Tj /F2 10 Tf (b) Tj /F2 11 Tf (c) Tj", "a|b|c", 3},
        {"1 Tr (outline) Tj", "outline"},
        {"2 Tr (once) Tj", "once"},
        // An exponent and an index stacked after their base: the step back and down to the index counts in the size
        // of the line, not in the index's own.
        {"(R) Tj /F4 6 Tf 4 Ts (+) Tj 1 0 0 1 26 150 Tm -2 Ts (0) Tj", "R|+0", 2},
    };
    for (const auto& c : cases) {
        const Collected text(
            PdfBuilder().addPage({.content = std::string("BT /F4 10 Tf 20 150 Td ") + c.operators + " ET",
                                  .resources = "/ExtGState<</Faint<</ca 0.5>>>>"}));
        EXPECT_EQ(text.outline(), c.outline) << c.operators;
        EXPECT_EQ(text.sheet.styles.size(), c.styles) << c.operators;
    }
}

TEST(TextDevice, FindsTheBlockThatALineContinuesInAboutNLogNSteps) {
    // 20 rows of 500 words set so far apart that each is a line and a block of its own: looking through every block
    // for each line took 50 million steps. A line set under one of them still continues its block.
    std::string content = "BT /F4 1 Tf";
    for (int row = 0; row < 20; ++row) {
        // At size 1, words 2 units apart leave a gap of more than 0.91 em, and rows 4 units apart
        // are 4 em away from each other, so no word joins another.
        for (int k = 0; k < 500; ++k)
            content += " 1 0 0 1 " + std::to_string(2 * k) + " " + std::to_string(100 - 4 * row) + " Tm (a) Tj";
    }
    // This word stands 1 em below the one at x 20 in the first row, where k is 10. That is why
    // block 10 gets a second line and the number of blocks stays at 20 * 500.
    content += " 1 0 0 1 20 99 Tm (b) Tj ET";
    const std::size_t start = blockSearchStepsForTest();
    const Collected text(PdfBuilder().addPage({.content = content}));
    // For 10,000 lines, N log2 N is about 133,000. The limit leaves some room above that and is
    // still far below a quadratic search.
    EXPECT_LT(blockSearchStepsForTest() - start, 200'000u);
    ASSERT_EQ(text.page.blocks.size(), 10'000u);
    EXPECT_EQ(text.page.blocks[10].lines.size(), 2u);
}

TEST(TextDevice, SharesAGlyphOutAmongItsCharacters) {
    PdfBuilder builder;
    // Code 41 (A) stands for one character, the ligature U+FB03, which the device spells out as f,
    // f and i. Code 42 (B) stands for two, x and y.
    const std::string toUnicode = builder.addStream(
        "", "1 begincodespacerange <00> <FF> endcodespacerange 2 beginbfchar <41> <FB03> <42> <00780079> endbfchar");
    const Collected text(
        builder.addPage({.content = "0 0.5 1 rg " + showText(20, 100, "AB", 10, "F5"),
                         .fonts = "/F5<</Subtype/Type1/BaseFont/Courier/ToUnicode " + toUnicode + ">>"}));
    ASSERT_EQ(text.outline(), "ffixy");

    const std::vector<fz_text_char>& chars = text.page.blocks[0].lines[0].spans[0].chars;
    // A Courier glyph is 0.6 em wide, which is 6 units at size 10. The first glyph, from 20 to 26,
    // is cut into three parts of 2 and the second, from 26 to 32, into two parts of 3. The outline
    // checked above has five characters, so i + 1 stays within the six edges.
    const float edges[] = {20, 22, 24, 26, 29, 32};
    for (size_t i = 0; i < chars.size(); ++i) {
        EXPECT_NEAR(chars[i].box.x0, edges[i], 0.01);
        EXPECT_NEAR(chars[i].box.x1, edges[i + 1], 0.01);
        EXPECT_EQ(chars[i].color, (RgbaColor{0, 0.5, 1, 1}));
    }
}

TEST(TextDevice, SizesAType3FontThatCountsInDots) {
    PdfBuilder builder;
    const std::string glyph = builder.addStream("", "50 0 0 0 40 70 d1 0 0 40 70 re f");
    // With an identity font matrix a glyph unit is 0.12 page units, so the glyph is 6 wide and 8.4
    // high. The TJ gaps come to 0.24 and 3.6 units: measured against a size of 12 they are 0.02
    // em, which joins, and 0.3 em, which is a space. Against the nominal 0.12 both would break the
    // block.
    const Collected text(builder.addPage(
        {.content = "BT /F5 0.12 Tf 20 100 Td [(a) -2000 (a) -30000 (a)] TJ ET",
         .fonts = "/F5<</Subtype/Type3/FontMatrix[1 0 0 1 0 0]/FontBBox[0 0 0 0]/FirstChar 97/LastChar 97/Widths[50]"
                  "/Encoding<</Differences[97/a]>>/CharProcs<</a " +
                  glyph + ">>>>"}));
    ASSERT_EQ(text.outline(), "aa a");
    EXPECT_FLOAT_EQ(text.sheet.styles[0].size, 12);
    EXPECT_NEAR(text.page.blocks[0].box.y1 - text.page.blocks[0].box.y0, 10, 2);
}

TEST(TextDevice, BoxesType3GlyphsAroundTheBaselineWhereTheFontBoxDoesNot) {
    // Glyphs 70 units tall, one of them going 20 below the baseline, and a space without ink, in a font of 100 units
    // to the em.
    const struct {
        // The second matrix turns glyph space upside down, so its glyphs reach into negative y,
        // outside the box that the font declares. Both fonts draw the same shapes on the page and
        // must get the same boxes.
        const char* matrix;
        const char* box;
        const char* a;
        const char* g;
    } fonts[] = {
        {"0.01 0 0 0.01 0 0", "0 -20 40 70", "50 0 0 0 40 70 d1 0 0 40 70 re f",
         "50 0 0 -20 40 50 d1 0 -20 40 70 re f"},
        {"0.01 0 0 -0.01 0 0", "0 0 1000 1000", "50 0 0 -70 40 0 d1 0 -70 40 70 re f",
         "50 0 0 -50 40 20 d1 0 -50 40 70 re f"},
    };
    for (const auto& font : fonts) {
        PdfBuilder builder;
        const std::string a = builder.addStream("", font.a);
        const std::string g = builder.addStream("", font.g);
        // Differences counts on from 103, which makes code 104, the h of the shown text, this
        // glyph.
        const std::string space = builder.addStream("", "25 0 d0");
        const Collected text(builder.addPage({.content = "BT /F5 12 Tf 20 100 Td (ahg) Tj ET",
                                              .fonts = std::string("/F5<</Subtype/Type3/FontMatrix[") + font.matrix +
                                                       "]/FontBBox[" + font.box +
                                                       "]/FirstChar 97/LastChar 104/Widths[50 0 0 0 0 0 50 25]"
                                                       "/Encoding<</Differences[97/a 103/g/space]>>/CharProcs<</a " +
                                                       a + "/g " + g + "/space " + space + ">>>>"}));
        ASSERT_EQ(text.outline(), "a g") << font.matrix;
        // One glyph unit is 12 * 0.01 = 0.12 page units. The baseline lies 100 below the top, so
        // the box runs from 100 - 8.4 = 91.6 to 100 + 2.4 = 102.4.
        const fz_rect box = text.page.blocks[0].lines[0].spans[0].box;
        EXPECT_NEAR(box.y0, 200 - 100 - 70 * 0.12, 0.01) << font.matrix;
        EXPECT_NEAR(box.y1, 200 - 100 + 20 * 0.12, 0.01) << font.matrix;
    }
}

}  // namespace
}  // namespace lumvex::test
