#include <gmock/gmock.h>

#include "support/page_records.h"

namespace lumvex::test {
namespace {

TEST(TextSpans, AreSlicedInTheSystemOfTheirOwnBox) {
    // Characters 10 pixels wide from x = 50 on the page; the span's box has moved 40 left and 10 up, as into a block.
    TextSpan moved = spanOf("ab cd", {50, 10, 100, 30});
    moved.box = moved.box.translated(-40, -10);
    const struct {
        int from;
        int to;
        QString text;
        PixelBox box;
    } cases[] = {
        {0, 2, "ab", {10, 0, 30, 20}},    {1, 4, "b c", {20, 0, 50, 20}},
        {3, 5, "cd", {40, 0, 60, 20}},    {0, 5, "ab cd", {10, 0, 60, 20}},  // the whole span
        {2, 2, "ab cd", {10, 0, 60, 20}},                                    // nothing
        {3, 9, "ab cd", {10, 0, 60, 20}},                                    // beyond its end
    };
    for (const auto& [from, to, text, box] : cases) {
        const TextSpan part = sliceOfSpan(moved, from, to);
        EXPECT_EQ(part.text, text) << from << " to " << to;
        EXPECT_EQ(part.box, box) << from << " to " << to;
        const int first = text == moved.text ? 0 : from;
        EXPECT_EQ(part.charBoxes, moved.charBoxes.mid(first, text.size())) << from << " to " << to;
    }
    EXPECT_EQ(fromFirstLetter(sliceOfSpan(moved, 2, 5)).box, (PixelBox{40, 0, 60, 20}));
}

TEST(TextSpans, ThatRunSidewaysKeepTheirBoxAndThoseWithoutCharacterBoxesTheirText) {
    // Letters that follow each other down the page, as in a turned heading.
    TextSpan sideways{.box = {0, 0, 10, 40}, .text = "  ab"};
    for (int i = 0; i < 4; ++i)
        sideways.charBoxes.append({0, 10 * i, 10, 10 * i + 10});
    for (const TextSpan& part : {sliceOfSpan(sideways, 2, 4), fromFirstLetter(sideways)}) {
        EXPECT_EQ(part.text, "ab");
        EXPECT_EQ(part.box, sideways.box);
        EXPECT_EQ(part.charBoxes, sideways.charBoxes.mid(2));
    }

    TextSpan unboxed = spanOf("  ab", {0, 0, 40, 10});
    unboxed.charBoxes.removeLast();
    for (const TextSpan& part : {sliceOfSpan(unboxed, 2, 4), fromFirstLetter(unboxed)}) {
        EXPECT_EQ(part.text, unboxed.text);
        EXPECT_EQ(part.box, unboxed.box);
    }
}

}  // namespace
}  // namespace lumvex::test
