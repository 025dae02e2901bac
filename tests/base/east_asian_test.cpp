/*
 * Checks which UTF-16 units count as wide, by the units on both sides of the block edges.
 */
#include <gtest/gtest.h>

#include "base/east_asian.h"

namespace lumvex {
namespace {

// A wrong "<" or "<=" shows only at an edge, such as 0x115F, wide, and 0x1160, not. High
// surrogates are wide and low ones are not, so a surrogate pair counts as wide just once.
TEST(EastAsian, TellsTheWideBlocksByTheirEdges) {
    const std::pair<char16_t, bool> cases[] = {
        {u'A', false},   {0x10FF, false}, {0x1100, true},  {0x115F, true},  {0x1160, false}, {0x2E7F, false},
        {0x2E80, true},  {0x3000, true},  {0x303E, true},  {0x303F, false}, {0x3040, false}, {0x3041, true},
        {0x33FF, true},  {0x3400, true},  {0x4DBF, true},  {0x4DC0, false}, {0x4DFF, false}, {0x4E00, true},
        {0x9FFF, true},  {0xA4CF, true},  {0xA4D0, false}, {0xABFF, false}, {0xAC00, true},  {0xD7A3, true},
        {0xD7A4, false}, {0xD800, true},  {0xDBFF, true},  {0xDC00, false}, {0xF8FF, false}, {0xF900, true},
        {0xFAFF, true},  {0xFE2F, false}, {0xFE30, true},  {0xFE4F, true},  {0xFE50, false}, {0xFF00, false},
        {0xFF01, true},  {0xFF60, true},  {0xFF61, false}, {0xFFDF, false}, {0xFFE0, true},  {0xFFE6, true},
        {0xFFE7, false}, {0xFFFF, false},
    };
    for (const auto& [unit, isWide] : cases)
        EXPECT_EQ(isEastAsianWide(unit), isWide) << std::hex << static_cast<int>(unit);
}

}  // namespace
}  // namespace lumvex
