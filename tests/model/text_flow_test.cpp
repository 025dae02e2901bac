#include <gmock/gmock.h>

#include "model/text_flow.h"

namespace lumvex {
namespace {

TEST(FlowRows, JoinTheLinesOfAGridRowAndMeasureTheirGaps) {
    const QList<TextLine> lines{
        {.spans = {{.box = {400, 95, 450, 130}}, {.box = {440, 100, 500, 150}}}},
        {.spans = {{.box = {100, 100, 200, 140}}}},
        {.spans = {{.box = {0, 300, 50, 340}}}},
    };
    const std::vector<FlowRow> rows = collectFlowRows(lines,
                                                      {{.row = 0},
                                                       {.row = 1, .lineIndex = 1},
                                                       {.column = 1, .row = 1},
                                                       {.column = 2, .row = 1, .lineIndex = 0},
                                                       {.row = 3, .lineIndex = 2}},
                                                      300);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].top, 95);
    EXPECT_EQ(rows[0].bottom, 150);
    using testing::_;
    using testing::FieldsAre;
    EXPECT_THAT(rows[0].runs,
                testing::ElementsAre(FieldsAre(_, 100, true, FlowGap::Margin), FieldsAre(_, 200, true, FlowGap::Wide),
                                     FieldsAre(_, 0, false, FlowGap::None)));
    EXPECT_THAT(rows[1].runs, testing::ElementsAre(FieldsAre(_, 0, true, FlowGap::Margin)));
}

TEST(FlowRows, TellWordSpacesFromWiderGapsInEmsOfTheTextAfterThem) {
    // At 300 dpi an em of 10 points is 41.7 pixels: a word space is wider than 7.5 and at most 25, and beside an East
    // Asian character a gap wider than 8.3 places the text after it.
    const struct {
        QString before, after;
        int gap;
        float afterSize;
        FlowGap kind;
    } cases[] = {
        {"a", "b", 7, 10, FlowGap::None},        {"a", "b", 8, 10, FlowGap::WordSpace},
        {"a", "b", 25, 10, FlowGap::WordSpace},  {"a", "b", 26, 10, FlowGap::Wide},
        {"a ", "b", 20, 10, FlowGap::None},      {"a", " b", 20, 10, FlowGap::None},
        {"a", "\u00a0b", 20, 10, FlowGap::None}, {"a", "b", 45, 20, FlowGap::WordSpace},
        {"a", "b", 20, 5, FlowGap::Wide},        {"\u4e2d", "b", 20, 10, FlowGap::Wide},
        {"a", "\u6587", 20, 10, FlowGap::Wide},  {"a", "\u6587", 8, 10, FlowGap::None},
    };
    for (const auto& c : cases) {
        const QList<TextLine> lines{
            {.spans = {{.box = {100, 0, 200, 40}, .text = c.before, .fontSize = 10},
                       {.box = {200 + c.gap, 0, 300 + c.gap, 40}, .text = c.after, .fontSize = c.afterSize}}}};
        const std::vector<FlowRow> rows = collectFlowRows(lines, {{.lineIndex = 0}}, 300);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].runs[0].kind, FlowGap::Margin);
        EXPECT_EQ(rows[0].runs[1].kind, c.kind) << c.before.toStdString() << '|' << c.after.toStdString() << c.gap;
    }

    // The gap counts from the letters, not from the box of a space that the text begins with.
    const QList<TextLine> spaced{{.spans = {{.box = {100, 0, 200, 40}, .text = "a", .fontSize = 10},
                                            {.box = {215, 0, 300, 40},
                                             .text = " b",
                                             .charBoxes = {{215, 0, 240, 40}, {240, 0, 300, 40}},
                                             .fontSize = 10}}}};
    EXPECT_EQ(collectFlowRows(spaced, {{.lineIndex = 0}}, 300)[0].runs[1].kind, FlowGap::Wide);
}

TEST(FlowRows, EndAWordAtAnIndexOrAnExponentThatTouchesItsBase) {
    // A base of 10 points has its baseline at 32; a tenth of its em is 4.2 pixels at 300 dpi.
    const struct {
        float size;
        int top, ascent;  // the figure's baseline lies at top + ascent
        int gap;
        FlowGap kind;
    } cases[] = {
        {7, 20, 22, 0, FlowGap::ScriptBreak},   // a subscript, 10 pixels lower
        {7, -10, 22, 0, FlowGap::ScriptBreak},  // an exponent, 20 higher
        {7, 15, 22, 0, FlowGap::ScriptBreak},   // 5 pixels lower
        {7, 13, 22, 0, FlowGap::None},          // 3 pixels: the same baseline
        {8, 8, 24, 0, FlowGap::None},           // small capitals
        {10, 10, 32, 0, FlowGap::None},         // the same size lower: another line, not a figure of this one
        {9.5, 20, 30, 0, FlowGap::None},        // hardly smaller
        {7, 20, 22, 12, FlowGap::WordSpace},    // a word space before it is a space as ever
    };
    for (const auto& c : cases) {
        const int left = 200 + c.gap;
        const QList<TextLine> lines{
            {.spans = {
                 {.box = {100, 0, 200, 40}, .text = "x", .fontSize = 10, .ascent = 32},
                 {.box = {left, c.top, left + 30, c.top + 28}, .text = "1", .fontSize = c.size, .ascent = c.ascent},
                 {.box = {left + 30, 0, left + 130, 40}, .text = "y", .fontSize = 10, .ascent = 32}}}};
        const std::vector<FlowRow> rows = collectFlowRows(lines, {{.lineIndex = 0}}, 300);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].runs[1].kind, c.kind) << c.size << ' ' << c.top;
        // The word after the figure starts anew as well.
        EXPECT_EQ(rows[0].runs[2].kind, c.kind == FlowGap::WordSpace ? FlowGap::ScriptBreak : c.kind)
            << c.size << ' ' << c.top;
    }
}

TEST(FlowRows, EndAWordWhereALetterOfAFaceOfSymbolsTouchesText) {
    // Spans of one size on one baseline that touch: only a letter of a face of symbols beside text in another face
    // parts them.
    const struct {
        const char* first;
        const char* firstFace;
        const char* second;
        const char* secondFace;
        FlowGap kind;
    } cases[] = {
        {"\u03B4", "Symbol", "p/p", "Arial", FlowGap::ScriptBreak},       // a variable, then the text
        {"10 \u00B5", "Symbol", "g", "Helvetica", FlowGap::ScriptBreak},  // the micro sign of a unit
        {"\u2206", "Symbol", "x", "Arial", FlowGap::None},                // a sign, which parts no word anyway
        {"(", "Arial", "\u03B3", "Symbol", FlowGap::None},                // nor does a bracket
        {"mm ", "Arial", "\u03C0mm", "Symbol", FlowGap::None},            // a space already parts them
        {"x", "Arial", "\u03C0", "Symbol", FlowGap::ScriptBreak},         // text, then the letter
        {"\u03B4", "Symbol", "p", "Symbol", FlowGap::None},               // one face
        {"\u03BB", "Times-Bold", "\u03CC\u03B3\u03BF\u03C2", "Times", FlowGap::None},  // Greek text
        {"W", "Arial-Bold", "ord", "Arial", FlowGap::None},                            // a letter in bold
    };
    for (const auto& c : cases) {
        const QList<TextLine> lines{
            {.spans = {
                 {.box = {100, 0, 200, 40}, .text = c.first, .fontName = c.firstFace, .fontSize = 10, .ascent = 32},
                 {.box = {200, 0, 300, 40}, .text = c.second, .fontName = c.secondFace, .fontSize = 10, .ascent = 32},
             }}};
        EXPECT_EQ(collectFlowRows(lines, {{.lineIndex = 0}}, 300).at(0).runs.at(1).kind, c.kind)
            << c.first << ' ' << c.second;
    }
}

TEST(FlowRows, LeaveOutLoneWingdingsBullets) {
    const struct {
        const char* font;
        QString text;
        size_t rows;
    } cases[] = {{"Wingdings", QChar(0x83), 0},
                 {"ABC+Wingdings 2", QChar(0x84), 0},
                 {"Wingdings", QChar(0x85), 1},
                 {"Wingdings", QString(2, QChar(0x83)), 1},
                 {"Arial", QChar(0x83), 1}};
    for (const auto& c : cases) {
        const QList<TextLine> lines{{.spans = {{.text = c.text, .fontName = c.font}}}};
        EXPECT_EQ(collectFlowRows(lines, {{.lineIndex = 0}}, 300).size(), c.rows) << c.font;
    }
}

TEST(FlowRows, KeepAWordSpaceThatALineOfAnotherRowFillsAsAWideGap) {
    // "a" and "b" stand 20 pixels apart, a word space in 10 points; a raised figure of another row stands in that gap,
    // or beside it, or in it but a line lower, or the next line's word only reaches into the row with the edge of its
    // box. A tall sign after "b" stretches the row down to the line below, but not the height where "a" and "b" stand.
    for (const auto& [figure, kind] : {std::pair{PixelBox{205, 10, 215, 30}, FlowGap::Wide},
                                       std::pair{PixelBox{305, 10, 315, 30}, FlowGap::WordSpace},
                                       std::pair{PixelBox{205, 60, 215, 80}, FlowGap::WordSpace},
                                       std::pair{PixelBox{150, 45, 250, 80}, FlowGap::WordSpace}}) {
        const QList<TextLine> lines{
            {.box = {100, 20, 340, 90},
             .spans = {{.box = {100, 20, 200, 50}, .text = "a", .fontSize = 10},
                       {.box = {220, 20, 300, 50}, .text = "b", .fontSize = 10},
                       {.box = {310, 20, 340, 90}, .text = "\u2286", .fontSize = 10}}},
            {.box = figure, .spans = {{.box = figure, .text = "2", .fontSize = 6}}},
        };
        const std::vector<FlowRow> rows =
            collectFlowRows(lines, {{.row = 0, .lineIndex = 1}, {.row = 1, .lineIndex = 0}}, 300);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].runs[1].kind, kind) << figure.left << ',' << figure.top;
    }
}

TEST(ParagraphStack, ReachesEachParagraphsPlaceWithoutGoingBelowTheLeastHeight) {
    const struct {
        float top, bottom, spacer, height;
    } steps[] = {
        {114, 300, 14, 186},  // the smallest gap that gets a spacer
        {313, 400, 0, 100},   // a smaller one goes into the paragraph
        {350, 500, 0, 100},   // an overlap comes off it
        {500, 512, 0, 14},    // too low
        {600, 700, 86, 100},  // the next spacer makes up for that
    };
    ParagraphStack stack(100, 14);
    for (const auto& step : steps) {
        const auto [spacer, paragraph] = stack.place(step.top, step.bottom);
        EXPECT_EQ(spacer ? spacer->getLineSpacing() : 0, step.spacer) << step.top;
        EXPECT_EQ(paragraph, (CParaAtt{.lineSpacingRule = LineSpacingRule::Exact, .lineSpacing = step.height}))
            << step.top;
    }
    EXPECT_EQ(stack.bottom(), 700);
}

TEST(ParagraphStack, KeepsToWholeStepsWithoutDriftingFromTheText) {
    const struct {
        float top, bottom, spacer, height;
    } steps[] = {
        {115, 300, 20, 180},  // a spacer of less than a step
        {313, 405, 20, 80},   // both rounded
        {400, 409, 0, 20},    // no lower than one step
        {500, 611, 80, 120},  // rounded up
        {700, 800, 80, 100},  // and back on the text
    };
    ParagraphStack stack(100, 10, 20);
    for (const auto& step : steps) {
        const auto [spacer, paragraph] = stack.place(step.top, step.bottom);
        EXPECT_EQ(spacer ? spacer->getLineSpacing() : 0, step.spacer) << step.top;
        EXPECT_EQ(paragraph.getLineSpacing(), step.height) << step.top;
    }
    EXPECT_EQ(stack.bottom(), 800);
}

}  // namespace
}  // namespace lumvex
