#include <gtest/gtest.h>

#include "base/stand_in_widths.h"

namespace lumvex {
namespace {

TEST(StandInWidths, KnowWhatTheyMeasureAndBoundTheRest) {
    using enum StandInKind;
    struct Case {
        char16_t unit;
        StandInKind kind;
        double ems;
        double boldEms;
        bool pitched;
    };
    const Case cases[] = {
        {u' ', Measured, 0.32, 0.35, true},        {u'm', Measured, 0.98, 1.06, true},
        {u'\u00e9', Measured, 0.62, 0.68, true},    // é, of Latin-1
        {u'\u0151', Measured, 0.62, 0.69, true},    // ő, as wide as its "o"
        {u'\u2019', Measured, 0.32, 0.38, false},   // a closing quote
        {u'\u0142', Estimated, 1.50, 1.60, true},   // ł, made of no other letter
        {u'\u0301', Estimated, 0, 0, true},         // a combining accent
        {u'\u2714', Estimated, 0.90, 0.90, false},  // a dingbat
        {u'\u4e2d', Square, 1, 1, false},          {char16_t{0xD835}, Square, 1, 1, false},  // the first half of a pair
        {char16_t{0xDC00}, Square, 0, 0, false},                                             // and the second
        {u'\u0e01', Unknown, 1, 1, true},  // Thai, which no stand-in has
        {u'\ue000', Unknown, 1, 1, false},
    };
    for (const Case& expected : cases) {
        const StandInWidth width = standInWidthOf(expected.unit);
        SCOPED_TRACE(static_cast<int>(expected.unit));
        EXPECT_EQ(width.kind, expected.kind);
        EXPECT_DOUBLE_EQ(width.emsIn(false), expected.ems);
        EXPECT_DOUBLE_EQ(width.emsIn(true), expected.boldEms);
        EXPECT_EQ(width.pitched, expected.pitched);
    }
}

TEST(StandInWidths, NeverSetBoldNarrowerThanUpright) {
    for (char32_t code = 0x20; code < 0x10000; ++code) {
        const StandInWidth width = standInWidthOf(static_cast<char16_t>(code));
        ASSERT_GE(width.boldEms, width.ems) << static_cast<int>(code);
    }
}

}  // namespace
}  // namespace lumvex
