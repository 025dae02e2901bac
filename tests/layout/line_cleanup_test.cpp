#include <gmock/gmock.h>

#include "layout/box_tree.h"
#include "layout/line_splitting.h"
#include "layout/span_cleanup.h"
#include "support/files.h"
#include "support/page_records.h"

namespace lumvex::test {
namespace {

using testing::ElementsAre;

TEST(SpanCleanup, DropsBlankSpansAndFitsTheLines) {
    QList<TextLine> lines{lineOf({spanOf(" \t", {0, 0, 50, 40}), spanOf("kept", {50, 5, 130, 35})}),
                          lineOf("\u00A0", {0, 50, 20, 90})};
    removeBlankSpans(lines);
    EXPECT_THAT(textsOf(lines), ElementsAre("kept"));
    EXPECT_EQ(lines[0].box, (PixelBox{50, 5, 130, 35}));
}

TEST(SpanCleanup, SettlesOverlappingSpans) {
    constexpr PixelBox kFirst{100, 100, 200, 140};
    const struct {
        const char* what;
        TextSpan second;
        bool otherStyle;
        std::vector<QString> texts;
        PixelBox firstBox;
        bool bold = false;
    } cases[] = {
        {"printed twice", spanOf("abcde", kFirst), false, {"abcde"}, kFirst},
        {"printed again aside", spanOf("bc", {121, 100, 161, 140}), false, {"abcde"}, kFirst, true},
        {"other text inside", spanOf("x", {120, 110, 140, 130}), false, {"abcde", "x"}, kFirst},
        {"set tightly", spanOf("xy", {189, 100, 229, 140}), false, {"abcde", "xy"}, {100, 100, 189, 140}},
        {"continued", spanOf("def", {160, 101, 220, 141}), false, {"abcdef"}, {100, 100, 220, 140}},
        {"a shadow", spanOf("abcde", {102, 102, 202, 142}), true, {"abcde"}, kFirst},
        {"other text across", spanOf("xyz", {160, 100, 220, 140}), true, {"abcde", "xyz"}, {100, 100, 160, 140}},
        {"the same in one style", spanOf("xyz", {160, 100, 220, 140}), false, {"abcde", "xyz"}, {100, 100, 160, 140}},
        {"the next row", spanOf("xy", {100, 125, 140, 160}), false, {"abcde", "xy"}, {100, 100, 200, 124}},
        {"a neighbour", spanOf("x", {195, 112, 215, 155}), false, {"abcde", "x"}, {100, 100, 194, 140}},
    };
    for (const auto& c : cases) {
        QList<TextLine> lines{lineOf("abcde", kFirst), lineOf({c.second})};
        lines[1].spans[0].red = c.otherStyle ? 255 : 0;
        removeDuplicateSpans(lines);
        EXPECT_EQ(textsOf(lines), c.texts) << c.what;
        EXPECT_EQ(lines[0].box, c.firstBox) << c.what;
        EXPECT_EQ(lines[0].spans[0].bold, c.bold) << c.what;
    }
}

TEST(SpanCleanup, JoiningNeverPartsASurrogatePair) {
    QList<TextLine> lines{lineOf("a\U0001D400", {100, 100, 140, 140}), lineOf("\U0001D400b", {120, 100, 160, 140})};
    removeDuplicateSpans(lines);
    EXPECT_THAT(textsOf(lines), ElementsAre("a\U0001D400b"));
    EXPECT_EQ(lines[0].spans[0].charBoxes.size(), 4);
}

TEST(SpanCleanup, FindsDuplicatesInAboutNLogNStepsHoweverTheLinesLie) {
    constexpr int kLines = 30'000;
    const auto linesOf = [](auto line) {
        QList<TextLine> lines;
        for (int i = 0; i < kLines; ++i)
            lines.push_back(line(i));
        return lines;
    };
    // Rows of 100 numbers, each in a box of its own.
    const auto spread = [](int i) {
        const int left = i % 100 * 50;
        const int top = i / 100 * 50;
        return lineOf(QString::number(i), {left, top, left + 40, top + 40});
    };
    const struct {
        const char* page;
        QList<TextLine> lines;
        int left;  ///< lines that stay
        bool crafted = false;
    } cases[] = {
        {"different strings apart", linesOf(spread), kLines},
        {"one string printed again and again", linesOf([](int) {
             return lineOf("12345", {100, 100, 200, 140});
         }),
         1},
        {"different strings at one place", linesOf([](int i) {
             return lineOf(QString::number(i), {100, 100, 200, 140});
         }),
         kLines},
        {"a form of 300 fields printed 100 times", linesOf([&](int i) { return spread(i % 300); }), 300},
        // Wide lines first, then pairs of marks far above and below them: each pair's extent spans every wide line,
        // though neither mark meets one.
        {"wide lines between pairs of marks", linesOf([](int i) {
             constexpr int kWide = 3'000;
             if (i < kWide)
                 return lineOf(QString::number(i), {0, 1'000 + i * 10, 700'000, 1'008 + i * 10});
             const int pair = (i - kWide) / 2;
             const int top = (i - kWide) % 2 == 0 ? 0 : 40'000;
             return lineOf(QString::number(i), {pair * 50, top, pair * 50 + 40, top + 8});
         }),
         kLines, true},
    };
    std::size_t apart = 0;
    for (auto [page, lines, left, crafted] : cases) {
        const std::size_t before = duplicateSearchStepsForTest();
        removeDuplicateSpans(lines);
        const std::size_t steps = duplicateSearchStepsForTest() - before;
        apart = apart > 0 ? apart : steps;
        EXPECT_EQ(lines.size(), left) << page;
        if (!crafted) {
            EXPECT_LT(steps, apart * 2) << page;
        }
        EXPECT_LT(steps, kLines * 16 * 17) << page << ": about N log N";
    }
}

TEST(LineSplitting, SplitsWhereASpanJumpsAwayFromTheFirstOfItsPart) {
    QList<TextLine> lines{lineOf({spanOf("a", {0, 100, 10, 120}), spanOf("b", {25, 103, 35, 123}),
                                  spanOf("c", {50, 107, 60, 127}), spanOf("d", {75, 112, 85, 132})})};
    splitLinesAtBaselineJumps(lines);
    EXPECT_THAT(textsOf(lines), ElementsAre("a|b", "c|d"));
    EXPECT_THAT(boxesOf(lines), ElementsAre(PixelBox{0, 100, 35, 123}, PixelBox{50, 107, 85, 132}));
}

TEST(LineSplitting, KeepsScriptsAndSignsOfAnotherFaceOnTheirLine) {
    const auto in = [](const char* face, float size, const char* text, const PixelBox& box) {
        TextSpan span = spanOf(text, box);
        span.fontName = face;
        span.fontSize = size;
        return span;
    };
    const struct {
        const char* what;
        QList<TextSpan> spans;
        std::vector<QString> texts;
    } cases[] = {
        {"a lowered figure, then a sign whose face sets a higher box",
         {in("Symbol", 12, "e", {0, 100, 40, 150}), in("Arial", 8, "x", {40, 120, 60, 160}),
          in("Arial", 12, "/(", {60, 92, 100, 142})},
         {"e|x|/("}},
        {"a raised figure, then a space and a word",
         {in("Arial", 10, "Risky", {0, 100, 100, 140}), in("Arial", 7, "15", {102, 88, 122, 113}),
          in("Arial", 10, " safe", {122, 100, 220, 140})},
         {"Risky|15| safe"}},
        {"a bullet whose box reaches below its text",
         {in("Symbol", 10, "\u2022", {0, 105, 17, 162}), in("Arial", 10, " item", {24, 100, 150, 140})},
         {"\u2022", " item"}},
        {"text of another face a column away and lower down",
         {in("Arial", 10, "left", {0, 100, 100, 140}), in("Courier", 10, "right", {200, 120, 300, 160})},
         {"left", "right"}},
        {"text of another size that follows on but mostly below",
         {in("Arial", 10, "a", {0, 100, 40, 140}), in("Arial", 12, "b", {40, 125, 80, 165})},
         {"a", "b"}},
        {"text of the same face and size whose box jumps",
         {in("KaiTi", 12, "2", {0, 111, 25, 164}), in("KaiTi", 12, "\u3001", {25, 100, 200, 164})},
         {"2", "\u3001"}},
    };
    for (const auto& c : cases) {
        QList<TextLine> lines{lineOf(c.spans)};
        splitLinesAtBaselineJumps(lines);
        EXPECT_EQ(textsOf(lines), c.texts) << c.what;
    }
}

TEST(LineSplitting, SharesOutASlightOverlapAndCutsAtALargeOne) {
    QList<TextLine> tight{lineOf("lower", {0, 125, 100, 160}), lineOf("upper", {0, 90, 100, 130})};
    separateOverlappingLines(tight);
    EXPECT_THAT(boxesOf(tight), ElementsAre(PixelBox{0, 128, 100, 160}, PixelBox{0, 90, 100, 128}));

    QList<TextLine> colliding{lineOf({spanOf("text", {0, 100, 100, 130}), spanOf("Tall", {110, 100, 200, 160})}),
                              lineOf("below", {100, 140, 200, 170})};
    separateOverlappingLines(colliding);
    EXPECT_THAT(textsOf(colliding), ElementsAre("text", "below", "Tall"));

    // The box of a sign of a formula reaches far below its ink, but not over the next line's words.
    QList<TextLine> formula{lineOf({spanOf("A", {0, 100, 40, 130}), spanOf("\u2286", {50, 100, 80, 160}),
                                    spanOf("X", {90, 100, 130, 130})}),
                            lineOf("below", {0, 140, 45, 170})};
    separateOverlappingLines(formula);
    EXPECT_THAT(textsOf(formula), ElementsAre("A|\u2286|X", "below"));

    // A tall bullet that opens a line is set apart from the indented line below all the same.
    QList<TextLine> item{lineOf({spanOf("\u2022", {0, 100, 20, 160}), spanOf("item", {30, 100, 200, 130})}),
                         lineOf("next", {40, 140, 200, 170})};
    separateOverlappingLines(item);
    EXPECT_THAT(textsOf(item), ElementsAre("\u2022", "next", "item"));
}

TEST(LineSplitting, WeighsTheSpansOfTwoLongLinesInAboutNLogNSteps) {
    // Two lines of 2,000 spans whose boxes overlap by 10 px, the spans of one between those of the other: no span
    // comes down into another, so both stay whole. Comparing every pair took 4,000,000 steps.
    QList<TextSpan> upper;
    QList<TextSpan> lower;
    for (int k = 0; k < 2000; ++k) {
        upper.append(spanOf("a", {20 * k, 100, 20 * k + 10, 130}));
        lower.append(spanOf("b", {20 * k + 10, 120, 20 * k + 20, 150}));
    }
    QList<TextLine> apart{lineOf(upper), lineOf(lower)};
    const std::size_t start = collisionStepsForTest();
    separateOverlappingLines(apart);
    EXPECT_EQ(apart.size(), 2);
    EXPECT_LT(collisionStepsForTest() - start, 200'000u);

    // Spans drawn over one another, 2,000 on 2,000, beyond what the search weighs: the lines go to be cut where they
    // collide, as any two that overlap this far would, rather than have their boxes drawn apart.
    QList<TextSpan> drawnOver;
    QList<TextSpan> drawnUnder;
    for (int k = 0; k < 2000; ++k) {
        drawnOver.append(spanOf("a", {0, 100, 10, 121}));
        drawnUnder.append(spanOf("b", {0, 120, 10, 150}));
    }
    drawnOver.append(spanOf("Tall", {5000, 100, 5010, 160}));
    QList<TextLine> stacked{lineOf(drawnOver), lineOf(drawnUnder)};
    const std::size_t before = collisionStepsForTest();
    separateOverlappingLines(stacked);
    EXPECT_EQ(stacked[0].box.bottom, 160);
    EXPECT_LT(collisionStepsForTest() - before, 200'000u);
}

TEST(LineSplitting, SettlesLinesThatLieApartInAboutNLogNSteps) {
    // 20 rows of 500 words, each word a line of its own, as a page sets words far apart: no two lines overlap.
    // Weighing every pair took 50 million steps. Two lines that do overlap are still settled.
    QList<TextLine> lines;
    for (int row = 0; row < 20; ++row) {
        for (int k = 0; k < 500; ++k)
            lines.append(lineOf("a", {8 * k, 17 * row, 8 * k + 2, 17 * row + 4}));
    }
    lines.append(lineOf("upper", {5000, 90, 5100, 130}));
    lines.append(lineOf("lower", {5000, 125, 5100, 160}));
    const std::size_t start = collisionStepsForTest() + boxTreeStepsForTest();
    separateOverlappingLines(lines);
    EXPECT_LT(collisionStepsForTest() + boxTreeStepsForTest() - start, 1'000'000u);
    ASSERT_EQ(lines.size(), 10'002);
    EXPECT_EQ(lines[10'000].box, (PixelBox{5000, 90, 5100, 128}));
    EXPECT_EQ(lines[10'001].box, (PixelBox{5000, 128, 5100, 160}));
}

TEST(LineSplitting, CutsTwoLongCollidingLinesInAboutNLogNSteps) {
    // Two lines of 2,000 spans, each span over one of the other line: looking up each span's place in the other line
    // from its start took 4 million steps. Both lines are still cut at every span.
    QList<TextSpan> upper;
    QList<TextSpan> lower;
    for (int k = 0; k < 2000; ++k) {
        upper.append(spanOf("a", {20 * k, 100, 20 * k + 15, 130}));
        lower.append(spanOf("b", {20 * k, 115, 20 * k + 15, 145}));
    }
    QList<TextLine> lines{lineOf(upper), lineOf(lower)};
    const std::size_t start = collisionStepsForTest();
    separateOverlappingLines(lines);
    EXPECT_LT(collisionStepsForTest() - start, 200'000u);
    EXPECT_EQ(lines.size(), 4000);
}

}  // namespace
}  // namespace lumvex::test
