#include <climits>
#include <cstring>

#include <gmock/gmock.h>

#include "extracted_page.h"
#include "pdf/text_device.h"
#include "service/page_links.h"
#include "service/text_decorations.h"
#include "service/text_lines.h"
#include "support/cancel_points.h"
#include "support/font_program.h"

namespace lumvex::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// A page whose font /F5 is Courier with "A" standing for U+1D400, "B" for a control character, "C" for a tab, "D"
/// for the mark of an unknown character and "E" for a control character beyond ASCII.
PdfBuilder pageWithOddFont(const std::string& operators) {
    PdfBuilder builder;
    const std::string toUnicode = builder.addStream(
        "",
        "1 begincodespacerange <00> <FF> endcodespacerange 5 beginbfchar <41> <D835DC00> <42> <001B> <43> <0009> "
        "<44> <FFFD> <45> <0085> endbfchar 1 beginbfrange <61> <7A> <0061> endbfrange");
    return builder.addPage({.content = "BT /F5 10 Tf 100 100 Td " + operators + " ET",
                            .fonts = "/F5<</Subtype/Type1/BaseFont/Courier/ToUnicode " + toUnicode + ">>"});
}

/// The text of a built PDF file's first page, in points, as the split device passes it on.
struct TextPage {
    explicit TextPage(const PdfBuilder& builder) : pdf(builder) {
        runPage(pdf.page(), *fz_new_text_device(pdf.context.get(), &sheet, &page), fz_identity);
        page.mediabox = boundPage(pdf.page());
    }

    OpenPdf pdf;
    fz_text_sheet sheet;
    fz_text_page page;
};

TEST(PageText, BecomesStyledSpansInPixelsAndLeavesTheBackground) {
    const std::string content = "BT 72 128 Td /F4 12 Tf (ab) Tj 1 0.5 0 rg /F2 11.7 Tf (c) Tj /F3 7 Tf (d) Tj ET";
    ExtractedPage page(content, {});
    EXPECT_EQ(page.data.box, (PixelBox{0, 0, 1250, 834}));
    EXPECT_TRUE(page.backgroundInk().isEmpty());
    ASSERT_THAT(textsOf(page.data.lines), ElementsAre("ab|c|d"));

    const QList<TextSpan>& spans = page.data.lines[0].spans;
    const PixelBox box = spans[0].box;
    EXPECT_THAT(spans[0].charBoxes,
                ElementsAre(PixelBox{300, box.top, 330, box.bottom}, PixelBox{330, box.top, 360, box.bottom}));
    EXPECT_TRUE(box.top > 240 && box.top < 270 && box.bottom > 300 && box.bottom < 325);
    EXPECT_EQ(page.data.lines[0].box, boundingBox(spans));
    EXPECT_EQ(spans[1].fontName, "Helvetica");
    EXPECT_FLOAT_EQ(spans[1].fontSize, 11.7);
    EXPECT_EQ(std::tuple(spans[1].red, spans[1].green, spans[1].blue), std::tuple(255, 128, 0));
    EXPECT_TRUE(spans[1].bold && !spans[1].italic && spans[2].italic && !spans[2].bold);
    EXPECT_THAT((std::vector{spans[0].generic, spans[1].generic, spans[2].generic}),
                ElementsAre(GenericFamily::Monospace, GenericFamily::SansSerif, GenericFamily::Serif));
    // The text stands on y = 128 pt of a page 200 pt high, which is 300 pixels from its top.
    for (const TextSpan& span : spans)
        EXPECT_NEAR(span.box.top + span.ascent, 300, 1) << span.text.toStdString();

    const ExtractedPage stacked(content, {.integerFontSizes = true, .yOffset = 3300});
    const QList<TextSpan>& moved = stacked.data.lines[0].spans;
    EXPECT_EQ(moved[0].box, box.translated(0, 3300));
    EXPECT_EQ(moved[0].charBoxes[1], spans[0].charBoxes[1].translated(0, 3300));
    EXPECT_EQ(std::tuple(moved[0].fontSize, moved[1].fontSize, moved[2].fontSize), std::tuple(12, 11, 7));
}

TEST(PageText, TakesTheKindOfFaceFromTheFontDescriptorWhereItSaysOne) {
    const auto font = [](const char* name, int flags) {
        return std::string("<</Type/Font/Subtype/TrueType/BaseFont/") + name +
               "/FontDescriptor<</Type/FontDescriptor/FontName/" + name + "/Flags " + std::to_string(flags) + ">>>>";
    };
    PdfBuilder builder;
    const std::string form =
        builder.addStream("/Subtype/Form/BBox[0 0 300 200]/Resources<</Font<</F9 " + font("Helvetica", 2) + ">>>>",
                          "BT /F9 10 Tf 20 60 Td (c) Tj ET");
    builder.addPage({.content = "BT /F5 10 Tf 20 100 Td (a) Tj /F6 10 Tf (b) Tj ET /Fm1 Do",
                     .resources = "/XObject<</Fm1 " + form + ">>",
                     .fonts = "/F5 " + font("Courier", 34) + "/F6 " + font("Times-Roman", 33)});
    const ExtractedPage page(builder, {.dpi = 72});
    ASSERT_THAT(textsOf(page.data.lines), ElementsAre("a|b", "c"));

    // A fixed pitch flag holds over a name, in the page's forms too, but a well-known family's name holds over the
    // serif flag: Helvetica has none, whatever its descriptor says.
    const QList<TextSpan>& spans = page.data.lines[0].spans;
    EXPECT_THAT((std::vector{spans[0].generic, spans[1].generic, page.data.lines[1].spans[0].generic}),
                ElementsAre(GenericFamily::Monospace, GenericFamily::Monospace, GenericFamily::SansSerif));
}

TEST(PageText, TakesTheKindOfAnEmbeddedFaceFromItsOwnTablesThenFromItsFamilysName) {
    constexpr int kSymbolic = 4;
    constexpr int kNonsymbolic = 32;
    constexpr int kFixedPitch = 1;
    const FaceClass sansByPanose{.panose = {2, 11, 6, 3, 3, 8, 4, 2, 2, 4}};
    const FaceClass serifByClass{.familyClass = 0x0102, .panose = {2, 11, 6, 3, 3, 8, 4, 2, 2, 4}};
    const struct {
        std::string name;
        std::optional<FaceClass> face;
        int flags;
        GenericFamily generic;
    } cases[] = {
        {"ABCDEF+Foo", sansByPanose, kSymbolic, GenericFamily::SansSerif},
        {"ABCDEF+Foo", FaceClass{.familyClass = 0x0801}, kSymbolic, GenericFamily::SansSerif},
        {"ABCDEF+Arial", serifByClass, kSymbolic, GenericFamily::Serif},  // the face's own word first
        {"ABCDEF+CenturyGothic-Bold", std::nullopt, kSymbolic, GenericFamily::SansSerif},
        {"ABCDEF+GillSansMT", std::nullopt, kSymbolic | 2, GenericFamily::SansSerif},
        {"ABCDEF+Foo", std::nullopt, kNonsymbolic, GenericFamily::SansSerif},
        {"ABCDEF+Foo", std::nullopt, kSymbolic, GenericFamily::Serif},  // nothing better than the engine's guess
        {"ABCDEF+Foo", sansByPanose, kSymbolic | kFixedPitch, GenericFamily::Monospace},
        {"ABCDEF+CourierNewPSMT", sansByPanose, kSymbolic, GenericFamily::Monospace},
    };
    for (const auto& [name, face, flags, generic] : cases) {
        PdfBuilder builder;
        const std::string font = embeddedTrueTypeFont(builder, name, face, flags);
        builder.addPage({.content = "BT /F5 10 Tf 20 100 Td (AB) Tj ET", .fonts = "/F5 " + font});
        const ExtractedPage page(builder, {.dpi = 72});
        ASSERT_THAT(textsOf(page.data.lines), ElementsAre("AB")) << name;
        EXPECT_EQ(page.data.lines[0].spans[0].generic, generic) << name << " flagged " << flags;
    }
}

TEST(PageText, NamesAnEmbeddedFaceByTheFamilyThatItsProgramSpellsOut) {
    const struct {
        std::string name, family, programName, expected;
    } cases[] = {
        {"ABCDEF+FooSer-Regu", "Foo Serif Nine", "ABCDEF+FooSer-Regu", "Foo Serif Nine"},
        {"FooSer-Medi", "Foo Serif Nine", "FooSer-Medi", "Foo Serif Nine"},
        {"ABCDEF+FooSer-Regu", "FooSer-Regu", "FooSer-Regu", "FooSer"},  // only the PostScript name again
        {"ABCDEF+FooSer-Regu", "ABCDEF+FooSer", "FooSer-Regu", "FooSer"},
    };
    for (const auto& [name, family, programName, expected] : cases) {
        PdfBuilder builder;
        const std::string font = embeddedTypeOneFont(builder, name, family, programName);
        builder.addPage({.content = "BT /F5 10 Tf 20 100 Td (AB) Tj ET", .fonts = "/F5 " + font});
        const ExtractedPage page(builder, {.dpi = 72});
        ASSERT_THAT(textsOf(page.data.lines), ElementsAre("AB")) << name;
        EXPECT_EQ(page.data.lines[0].spans[0].fontName, QString::fromStdString(expected)) << name << " " << family;
    }

    // A program that names no family, and the stand-in for a face that the file lacks, leave the PDF's name.
    PdfBuilder builder;
    builder.addPage({.content = "BT /F5 10 Tf 20 100 Td (AB) Tj /F6 10 Tf (AB) Tj ET",
                     .fonts = "/F5 " + embeddedTrueTypeFont(builder, "ABCDEF+FooSer-Regu", std::nullopt, 32) +
                              "/F6<</Type/Font/Subtype/Type1/BaseFont/NimbusSansX-Regu>>"});
    const ExtractedPage page(builder, {.dpi = 72});
    const QList<TextSpan>& spans = page.data.lines.at(0).spans;
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans[0].fontName, "FooSer");
    EXPECT_EQ(spans[1].fontName, "NimbusSansX");
}

TEST(PageText, LosesOnlyWhatDoesNotShow) {
    const struct {
        const char* what;
        const char* operators;
        std::vector<QString> texts;
    } cases[] = {
        {"printed twice", "[(a) 590 (ab)] TJ", {"ab"}},
        {"covered by 75%", "[(a) 450 (a)] TJ", {"a"}},
        {"covered by 65%", "[(a) 390 (a)] TJ", {"aa"}},
        {"under an accent", "[(x) 600 (a)] TJ", {"xa"}},
        {"upright", "0 1 -1 0 100 100 Tm (hello) Tj", {"hello"}},
        {"upside down", "-1 0 0 -1 100 100 Tm (hello) Tj", {"hello"}},
        {"narrow and slanting", "/F1 10 Tf .7 .7 -.7 .7 100 100 Tm (hill) Tj", {"hill"}},
        {"control characters, and a tab as a space", "(aBbCc) Tj", {"ab c"}},
        {"no character", "(aDEb) Tj", {"ab"}},
        {"no character between words", "[(a) -500 (D) -500 (b)] TJ", {"a b"}},
        {"no character at the ends", "(DabE) Tj", {"ab"}},
        {"beyond 16 bits", "(aAb) Tj", {"a\U0001D400b"}},
        {"nothing to show", "(BB) Tj (ED) Tj /F1 10 Tf (  ) Tj", {}},
        {"running off the page", "190 0 Td (abcd) Tj", {"ab"}},
        {"invisible", "3 Tr (abc) Tj", {}},
    };
    for (const auto& c : cases) {
        const ExtractedPage page(pageWithOddFont(c.operators), {});
        EXPECT_EQ(textsOf(page.data.lines), c.texts) << c.what;
        for (const TextLine& line : page.data.lines)
            EXPECT_EQ(line.spans[0].charBoxes.size(), line.spans[0].charCount()) << c.what;
    }
}

/// `text` in two-byte codes, as a hexadecimal string: "<00610062>".
std::string twoByteCodes(std::string_view text) {
    std::string codes = "<";
    for (const char c : text)
        codes += QString::asprintf("00%02X", static_cast<unsigned char>(c)).toStdString();
    return codes + ">";
}

/// Shows `before`, moves the pen back by `kern` thousandths of an em, and shows `after`.
std::string kerned(std::string_view before, int kern, std::string_view after) {
    std::string operators = "[";
    operators += twoByteCodes(before) + ' ' + std::to_string(kern) + ' ' + twoByteCodes(after);
    return operators + "] TJ";
}

TEST(PageText, KeepsWordsApartWhereTheFontMapsItsSpaceToNothing) {
    // The letters are squares and the space is blank; the ToUnicode map leaves out the space and the asterisk, so
    // the space shows no character and the asterisk's square goes to the picture.
    const std::string letters = "1 beginbfrange <0041> <007A> <0041> endbfrange";
    const std::string spaceToo = "1 beginbfchar <0020> <0020> endbfchar " + letters;
    const struct {
        const char* what;
        const std::string& toUnicode;
        std::string operators;
        std::vector<QString> texts;
    } cases[] = {
        {"an unmapped space",
         letters,
         twoByteCodes("Hello world and good morning") + " Tj",
         {"Hello world and good morning"}},
        {"two of them", letters, twoByteCodes("ab  cd") + " Tj", {"ab cd"}},
        {"a mapped space", spaceToo, twoByteCodes("ab cd") + " Tj", {"ab cd"}},
        {"a space taken back by kerning", letters, kerned("ab ", 400, "cd"), {"abcd"}},
        {"an unmapped mark that stands between letters", letters, twoByteCodes("ab*cd") + " Tj", {"abcd"}},
        {"a gap after an unmapped space", letters, kerned("ab ", -500, "cd"), {"ab cd"}},
    };
    for (const auto& c : cases) {
        PdfBuilder builder;
        const std::string font = identityFont(builder, c.toUnicode);
        builder.addPage(
            {.content = "BT /F5 10 Tf 20 100 Td " + c.operators + " ET", .width = 400, .fonts = "/F5 " + font});
        const ExtractedPage page(builder, {.dpi = 72});
        EXPECT_EQ(textsOf(page.data.lines), c.texts) << c.what;
    }
}

/// The box around the pixels darker than mid-grey.
QRect darkInkOf(const fz_pixmap& pixmap) {
    constexpr uint32_t kMidGrey = 0x80;
    QRect ink;
    for (int y = 0; y < pixmap.h; ++y) {
        for (int x = 0; x < pixmap.w; ++x) {
            const uint32_t color = colorAt(pixmap, x, y);
            if ((color >> 16 & 0xFF) < kMidGrey && (color >> 8 & 0xFF) < kMidGrey && (color & 0xFF) < kMidGrey)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST(PageText, LeavesGlyphsWithoutACharacterToThePictureWhereThePdfDrewThem) {
    // ZapfDingbats names its tick "a20", which MuPDF reads as a control character; the Type 3 font's diamond has a name
    // that stands for no character at all. Where the fonts map them, they are text like any other.
    const auto page = [](bool mapped) {
        PdfBuilder builder;
        const auto toUnicode = [&](const char* pair) {
            return mapped ? "/ToUnicode " + builder.addStream("", std::string("1 begincodespacerange <00> <FF> "
                                                                              "endcodespacerange 1 beginbfchar ") +
                                                                      pair + " endbfchar")
                          : std::string();
        };
        const std::string diamond = builder.addStream("", "500 0 0 0 500 500 d1 250 0 m 500 250 l 250 500 l 0 250 l f");
        const std::string fonts =
            "/F7<</Type/Font/Subtype/Type3/FontBBox[0 0 500 500]/FontMatrix[.002 0 0 .002 0 0]"
            "/CharProcs<</diamond1 " +
            diamond +
            ">>/Encoding<</Type/Encoding/Differences[1/diamond1]>>/FirstChar 1/LastChar 1"
            "/Widths[500]" +
            toUnicode("<01> <002A>") + ">>/F8<</Type/Font/Subtype/Type1/BaseFont/ZapfDingbats" +
            toUnicode("<34> <2714>") + ">>";
        return builder.addPage(
            {.content = "BT /F1 12 Tf 20 100 Td [(ab) -500] TJ /F8 12 Tf (4) Tj /F7 12 Tf (\\001) Tj /F1 12 Tf "
                        "[-500 (cd)] TJ ET",
             .fonts = fonts});
    };
    ExtractedPage mapped(page(true), {.dpi = 72});
    ExtractedPage unmapped(page(false), {.dpi = 72});
    ASSERT_THAT(textsOf(mapped.data.lines), ElementsAre(u"ab| \u2714|*| cd"));
    ASSERT_THAT(textsOf(unmapped.data.lines), ElementsAre("ab cd"));
    EXPECT_TRUE(mapped.backgroundInk().isEmpty());

    const QList<TextSpan>& text = mapped.data.lines[0].spans;
    const TextSpan& left = unmapped.data.lines[0].spans[0];
    EXPECT_EQ(left.charBoxes.mid(0, 2), text[0].charBoxes) << "the words keep their places";
    EXPECT_EQ(left.charBoxes.mid(2), text[3].charBoxes);
    EXPECT_EQ(left.box.left, text[0].box.left);
    EXPECT_EQ(left.box.right, text[3].box.right);

    // The two marks are drawn between the words, and the words are not.
    const QRect marks = unmapped.backgroundInk();
    EXPECT_NEAR(marks.left(), text[1].charBoxes.last().left, 1);
    EXPECT_NEAR(marks.right() + 1, text[2].box.right, 1);
    EXPECT_NEAR(marks.bottom() + 1, 100, 1) << "on the baseline";
    EXPECT_GT(marks.height(), 8);
}

TEST(PageText, LeavesTheTickOfAFormsCheckBoxOnThePage) {
    const struct {
        const char* state;
        bool ticked;
    } cases[] = {{"Yes", true}, {"Off", false}};
    for (const auto& [state, ticked] : cases) {
        PdfBuilder builder;
        // The box is shaded before the tick is drawn on it.
        const std::string resources =
            "/Type/XObject/Subtype/Form/BBox[0 0 14 14]/Resources<</Font<</ZaDb<</Type/Font/Subtype/Type1"
            "/BaseFont/ZapfDingbats>>>>>>";
        const std::string on =
            builder.addStream(resources, "0.9 g 0 0 14 14 re f 0 g BT /ZaDb 12 Tf 2 2.5 Td (4) Tj ET");
        const std::string off = builder.addStream(resources, "0.9 g 0 0 14 14 re f");
        builder.addPage({.content = showText(120, 102, "I agree"),
                         .entries = "/Annots[<</Type/Annot/Subtype/Widget/FT/Btn/T(agree)/V/" + std::string(state) +
                                    "/AS/" + state + "/Rect[100 100 114 114]/AP<</N<</Yes " + on + "/Off " + off +
                                    ">>>>>>]"});
        ExtractedPage page(builder, {.dpi = 72});

        EXPECT_THAT(textsOf(page.data.lines), ElementsAre("I agree")) << state;
        EXPECT_EQ(page.backgroundInk(), QRect(100, 86, 14, 14)) << state;
        const QRect tick = darkInkOf(page.canvas.pixmap());
        EXPECT_EQ(!tick.isEmpty(), ticked) << state;
        if (ticked) {
            EXPECT_TRUE(QRect(100, 86, 14, 14).contains(tick)) << state;
            EXPECT_GT(tick.width(), 7);
            EXPECT_GT(tick.height(), 7);
        }
    }
}

TEST(PageText, StaysNearThePageHoweverLargeItIs) {
    const ExtractedPage page(showText(-2e6, -2e6, "x", 9e6));
    EXPECT_THAT(boxesOf(page.data.lines), ElementsAre(PixelBox{-71, -71, 372, 272}));
}

TEST(PageText, IsUnderlinedByAThinBarOfItsColourWhichLeavesTheBackground) {
    // The letters run from x = 107.2 to 128.8 on the baseline y = 100.
    const struct {
        const char* what;
        std::string drawing;
        bool underlines;
    } cases[] = {
        {"a rectangle", fillRect(107.2, 98, 21.6, 0.8), true},
        {"a stroke", "0.8 w " + strokeLine(100, 98, 140, 98), true},
        {"too thin", fillRect(100, 98, 40, 0.4), false},
        {"too thick", fillRect(100, 98, 40, 1.6), false},
        {"too short", fillRect(100, 98, 25, 0.8), false},
        {"the rule of a table", fillRect(50, 98, 200, 0.8), false},
        {"too high", fillRect(100, 107, 40, 0.8), false},
        {"too low", fillRect(100, 90, 40, 0.8), false},
        {"another colour", "1 0 0 rg " + fillRect(100, 98, 40, 0.8), false},
        {"five sides", "100 98 m 140 98 l 141 98.4 l 140 98.8 l 100 98.8 l h f", false},
    };
    for (const auto& c : cases) {
        ExtractedPage page(showText(100, 100, " abc ", 12, "F4") + c.drawing, {.dpi = 144, .yOffset = 1000});
        EXPECT_EQ(page.data.lines.at(0).spans.at(0).underline, c.underlines) << c.what;
        EXPECT_EQ(page.backgroundInk().isEmpty(), c.underlines) << c.what;
    }
}

TEST(PageText, StopsWithinALongLineWhenTheJobIsCancelled) {
    // One line of two thousand spans, as their colours alternate.
    std::string content = "BT /F1 2 Tf 10 100 Td ";
    for (int i = 0; i < 2000; ++i)
        content += i % 2 ? "1 0 0 rg (ab) Tj " : "0 g (ab) Tj ";
    const TextPage text(PdfBuilder().addPage({.content = content + "ET", .width = 5000}));
    const QList<TextLine> whole = buildTextLines(text.page, {.dpi = 72});
    ASSERT_EQ(whole.size(), 1);
    ASSERT_EQ(whole[0].spans.size(), 2000);

    cancelAfterReadsForTest(1000);
    EXPECT_THAT(buildTextLines(text.page, {.dpi = 72}), IsEmpty());
    setCancelled(false);
}

TEST(PageText, KeepsNoUnderlineFromACancelledSearch) {
    // The bar comes first, so that the search may find it before the request to stop comes.
    const TextPage text(PdfBuilder().addPage({fillRect(107.2, 98, 21.6, 0.8) + showText(100, 100, " abc ", 12, "F4")}));
    fz_marked_display_list list = recordPage(text.pdf.page());
    const QList<TextLine> read = buildTextLines(text.page, {.dpi = 72});
    const auto underlines = [&] {
        for (fz_display_node& node : list.nodes)
            node.mark = CNodeUse::Background;
        QList<TextLine> lines = read;
        detectTextDecorations(list, lines, 72, 0);
        return lines.at(0).spans.at(0).underline;
    };
    ASSERT_TRUE(underlines());
    EXPECT_THAT(resultsOfCancelsBetweenReads(underlines), Each(false));
}

TEST(PageText, SearchesNoFurtherForUnderlinesAfterACancel) {
    // Forty thousand thin bars under no text, so that looking at them is nearly all the work of the search.
    std::string bars;
    for (int i = 0; i < 40'000; ++i)
        bars += fillRect(i % 200, 10 + i / 200 * 0.9, 0.5, 0.5);
    const TextPage text(PdfBuilder().addPage({.content = showText(20, 250, "text") + bars, .height = 300}));
    fz_marked_display_list list = recordPage(text.pdf.page());
    const QList<TextLine> read = buildTextLines(text.page, {.dpi = 72});
    // The whole search reads the flag for each bar; one that is cancelled before it starts stops at its first read, and
    // reads the flag once more on its way out.
    const auto search = [&](int readsBeforeCancel) {
        QList<TextLine> lines = read;
        cancelAfterReadsForTest(readsBeforeCancel);
        detectTextDecorations(list, lines, 72, 0);
        const int reads =
            readsBeforeCancel == INT_MAX ? INT_MAX - readsBeforeCancelForTest() : readsOfTheRequestForTest();
        setCancelled(false);
        return reads;
    };
    EXPECT_GT(search(INT_MAX), 40'000);
    EXPECT_LE(search(0), 2);
}

TEST(PageText, LooksForTheBarsUnderEachSpanOnlyWhereTheyCanLie) {
    // A line of 2,000 spans 11.12 points wide, as their colours alternate, over 8,000 short bars: dots in a field below
    // the line, or four bars under each span in colours that no text has. One bar underlines span 1,000.
    constexpr int kSpans = 2'000;
    constexpr double kWidth = 11.12;
    std::string text = "BT /F1 10 Tf 10 100 Td ";
    for (int i = 0; i < kSpans; ++i)
        text += i % 2 ? "1 0 0 rg (ab) Tj " : "0 g (ab) Tj ";
    const std::string underline = "0 g " + fillRect(10 + kWidth * 1'000, 98.5, kWidth, 0.8);
    std::string field;
    std::string others;
    for (int i = 0; i < 4 * kSpans; ++i) {
        field += fillRect(10 + i % kSpans * kWidth, 10 + i / kSpans * 5, 2, 0.5);
        others += (i % 2 ? "0 0 1 rg " : "0 1 0 rg ") + fillRect(10 + i * kWidth / 4, 98.5, 2, 0.8);
    }
    // A span's search visits about 2 log 16,000 nodes of the trees and searches each in at most log 16,000 steps, some
    // 800,000 steps for all spans at most; comparing each span with every bar takes 16 million.
    constexpr size_t kMostSteps = 800'000;
    for (const std::string& bars : {field, others}) {
        const TextPage page(PdfBuilder().addPage({.content = text + "ET " + bars + underline, .width = 23'000}));
        fz_marked_display_list list = recordPage(page.pdf.page());
        QList<TextLine> lines = buildTextLines(page.page, {.dpi = 72});
        ASSERT_EQ(lines.at(0).spans.size(), kSpans);
        const size_t before = underlineSearchStepsForTest();
        detectTextDecorations(list, lines, 72, 0);
        const size_t steps = underlineSearchStepsForTest() - before;
        EXPECT_EQ(std::ranges::count_if(lines[0].spans, &TextSpan::underline), 1);
        EXPECT_TRUE(lines[0].spans[1'000].underline);
        EXPECT_GT(steps, 0);
        EXPECT_LT(steps, kMostSteps);
    }
}

TEST(PageText, IsNotUnderlinedByARuleUnderBlanks) {
    // Courier's letters are 7.2 points wide at 12 points; each bar runs a point past both ends of its text.
    const struct {
        const char* text;
        bool underlines;
    } cases[] = {
        {"Name          Total          12", false},
        {"Name  Total  12", false},
        {"a phrase of words", true},
        {"Total", true},
    };
    for (const auto& c : cases) {
        const double width = 7.2 * std::strlen(c.text);
        ExtractedPage page(showText(50, 100, c.text, 12, "F4") + fillRect(49, 98, width + 2, 0.8), {.dpi = 144});
        EXPECT_EQ(page.data.lines.at(0).spans.at(0).underline, c.underlines) << c.text;
        EXPECT_EQ(page.backgroundInk().isEmpty(), c.underlines) << c.text;
    }
}

/// The spans of a page's first line, each underlined one between underscores: "plain |_word_".
QString underlinedSpansOf(const QList<TextLine>& lines) {
    QStringList spans;
    for (const TextSpan& span : lines.at(0).spans)
        spans.append(span.underline ? '_' + span.text + '_' : span.text);
    return spans.join('|');
}

TEST(PageText, IsUnderlinedOnlyWhereTheBarRunsUnderIt) {
    // Courier's letters are 7.2 points wide at 12 points, so letter i of the span runs from 50 + 7.2 i.
    const auto under = [](int from, int to) { return fillRect(50 + 7.2 * from, 98, 7.2 * (to - from), 0.8); };
    const struct {
        const char* what;
        std::string bars;
        QString spans;
    } cases[] = {
        {"a word inside", under(10, 20), "plain and |_underlined_| words"},
        {"the first word", under(0, 5), "_plain_| and underlined words"},
        {"the last word", under(21, 26), "plain and underlined |_words_"},
        {"two words apart", under(0, 5) + under(21, 26), "_plain_| and underlined |_words_"},
        {"two words together", under(6, 20), "plain |_and underlined_| words"},
        {"part of a word, as the line over a formula below may be", under(12, 16), "plain and underlined words"},
        {"a phrase underlined run by run", under(0, 5) + under(5, 9), "_plain and_| underlined words"},
        {"a word over a rule drawn cell by cell", under(0, 5) + fillRect(86, 98, 200, 0.8),
         "plain and underlined words"},
        {"every word", under(0, 26), "_plain and underlined words_"},
        {"a bar twice as long as its word", under(10, 30), "plain and underlined words"},
    };
    for (const auto& c : cases) {
        ExtractedPage page(showText(50, 100, "plain and underlined words", 12, "F4") + c.bars, {.dpi = 72});
        EXPECT_EQ(underlinedSpansOf(page.data.lines), c.spans) << c.what;
        const bool underlined = c.spans.startsWith('_') || c.spans.contains("|_");
        EXPECT_EQ(page.backgroundInk().isEmpty(), underlined) << c.what;
    }

    // An underlined part keeps its characters and stands where they do.
    const ExtractedPage page(showText(50, 100, "plain and underlined words", 12, "F4") + under(10, 20), {.dpi = 72});
    const TextSpan& word = page.data.lines.at(0).spans.at(1);
    EXPECT_EQ(word.charBoxes.size(), 10);
    EXPECT_EQ(word.box.left, word.charBoxes.first().left);
    EXPECT_EQ(word.box.right, word.charBoxes.last().right);
    EXPECT_EQ(word.box.left, 122);
}

TEST(PageLinks, AreThoseOfTheKeptSchemesOnly) {
    std::string annotations =
        "<</Subtype/Link/Rect[0 0 9 9]/Dest[0/Fit]>>"
        "<</Subtype/Link/Rect[0 0 9 9]/A<</S/Launch/F(tool.exe)>>>>";
    for (const std::string uri :
         {"javascript:run", "https://example.org/a?b", "file:///etc/passwd", "tel:+49-30-1234", "j\\tavascript:run"})
        annotations += "<</Subtype/Link/Rect[72.2 100 72.4 128]/A<</S/URI/URI(" + uri + ")>>>>";
    const OpenPdf pdf(PdfPage{.entries = "/Annots[" + annotations + "]"});
    EXPECT_THAT(loadWebLinks(pdf.page(), 120),
                ElementsAre(testing::FieldsAre(PixelBox{120, 120, 121, 167}, "https://example.org/a?b"),
                            testing::FieldsAre(PixelBox{120, 120, 121, 167}, "tel:+49-30-1234")));
}

TEST(PageLinks, WrapOnlyTheCharactersThatTheirRectanglesCover) {
    const auto linksFor = [](const QList<WebLink>& links) {
        TextLine line = lineOf({spanOf("abcd", {0, 10, 40, 30}), spanOf("efgh", {50, 10, 90, 30})});
        attachLinks(line, links);
        QStringList parts;
        for (const TextSpan& span : line.spans)
            parts << span.text + (span.hasLink() ? '=' + span.link : QByteArray());
        return parts.join('|');
    };
    EXPECT_EQ(linksFor({{{60, 15, 70, 25}, "in"}}), "abcd|e|f=in|gh");
    EXPECT_EQ(linksFor({{{45, 0, 150, 40}, "over"}}), "abcd|efgh=over");
    EXPECT_EQ(linksFor({{{0, 50, 9, 60}, "far"}, {{85, 30, 150, 40}, "corner"}}), "abcd|efgh");
    EXPECT_EQ(linksFor({{{0, 0, 20, 40}, "one"}, {{15, 0, 40, 40}, "two"}}), "ab=one|cd=two|efgh");
    EXPECT_EQ(linksFor({}), "abcd|efgh");
    setCancelled(true);
    EXPECT_EQ(linksFor({{{60, 15, 70, 25}, "in"}}), "abcd|efgh") << "in a cancelled job";
    setCancelled(false);

    TextLine line = lineOf({spanOf("efgh", {50, 10, 90, 30})});
    attachLinks(line, {{{60, 0, 70, 40}, "across"}});
    EXPECT_EQ(line.spans[1].box, (PixelBox{60, 10, 70, 30}));
    EXPECT_EQ(line.spans[1].charBoxes, QVector<PixelBox>{line.spans[1].box});

    // Moved into a block, the span keeps its characters in page pixels, where the links are, and its parts move too.
    QList<TextLine> moved = {lineOf({spanOf("efgh", {50, 10, 90, 30})})};
    offsetTextLines(moved, -50, -10);
    attachLinks(moved[0], {{{60, 0, 70, 40}, "across"}});
    ASSERT_EQ(moved[0].spans.size(), 3);
    EXPECT_EQ(moved[0].spans[1].box, (PixelBox{10, 0, 20, 20}));
    EXPECT_EQ(moved[0].spans[2].box, (PixelBox{20, 0, 40, 20}));

    // Letters down the page are not cut, and take a link only when it covers half of them or more.
    TextSpan sideways{.box = {0, 0, 10, 30}, .text = "abc"};
    for (int i = 0; i < 3; ++i)
        sideways.charBoxes.append({0, 10 * i, 10, 10 * i + 10});
    for (const auto& [link, parts] : {std::pair{PixelBox{0, 10, 10, 20}, "abc"}, {{0, 0, 10, 30}, "abc=down"}}) {
        TextLine down = lineOf({sideways});
        attachLinks(down, {{link, "down"}});
        ASSERT_EQ(down.spans.size(), 1);
        EXPECT_EQ(down.spans[0].text + (down.spans[0].hasLink() ? '=' + down.spans[0].link : QByteArray()), parts);
    }
}

}  // namespace
}  // namespace lumvex::test
