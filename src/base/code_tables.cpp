/*
 * Translates character, colour, type and kind codes through small constant tables. The public
 * functions all rest on `lookUp` and differ in the table they search and in what an absent key
 * gives: the key itself, a fixed number, or the result from a second table.
 */
#include "base/code_tables.h"

#include <algorithm>
#include <span>

#include "base/hsv.h"

namespace lumvex {
namespace {

struct Mapping {
    int from;
    int to;
};

constexpr Mapping kSpecialCharacters[] = {{30, u'-'},     {150, u'-'},    {151, u'-'},    {133, u'\u2026'},
                                          {146, u'\''},   {147, u'"'},    {148, u'"'},    {160, u' '},
                                          {0xD920, u' '}, {0xF030, u' '}, {0xF06C, u' '}, {0xFFA0, u' '}};

constexpr Mapping kWordColors[] = {
    {packRgb(0, 0, 255), 2},    {packRgb(0, 192, 192), 3},    {packRgb(0, 255, 0), 4},     {packRgb(255, 0, 255), 5},
    {packRgb(255, 0, 0), 6},    {packRgb(255, 255, 0), 7},    {packRgb(255, 255, 255), 8}, {packRgb(0, 0, 128), 9},
    {packRgb(0, 128, 128), 10}, {packRgb(0, 128, 0), 11},     {packRgb(128, 0, 128), 12},  {packRgb(128, 0, 0), 13},
    {packRgb(128, 128, 0), 14}, {packRgb(128, 128, 128), 15}, {packRgb(192, 192, 192), 16}};

constexpr Mapping kTypeCodes[] = {{-1, 0},  {0, 1},   {1, 2},   {3, 4},   {4, 5},   {5, 6},   {6, 7},
                                  {7, 8},   {8, 10},  {10, 14}, {11, 15}, {14, 18}, {15, 19}, {16, 20},
                                  {17, 21}, {18, 22}, {19, 23}, {20, 24}, {21, 25}, {26, 9},  {27, 11},
                                  {28, 12}, {29, 13}, {39, 16}, {40, 17}};
constexpr int kUnknownTypeCode = 3;

constexpr Mapping kKindCodesByType[] = {{2, 3}, {3, 12}, {4, 11}, {5, 10}};
constexpr Mapping kKindCodes[] = {{1, 1}, {2, 6}, {4, 7}, {5, 8}, {9, 9}};

// A linear search, so the tables need no order. If a key were listed twice, the first entry would
// win.
int lookUp(std::span<const Mapping> table, int key, int fallback) {
    const auto found = std::ranges::find(table, key, &Mapping::from);
    return found == table.end() ? fallback : found->to;
}

}  // namespace

char16_t mapSpecialChar(char16_t unit) {
    return static_cast<char16_t>(lookUp(kSpecialCharacters, unit, unit));
}

int rgbToWordColourIndex(int color) {
    // The mask drops the top byte, so 0xFF0000FF is looked up as 0x0000FF, red, and gives 6.
    return lookUp(kWordColors, color & packRgb(255, 255, 255), 0);
}

int mapTypeCode(std::int16_t code) {
    // Code 2 has no entry and gets its 3 from the fallback, just as an unknown code does.
    return lookUp(kTypeCodes, code, kUnknownTypeCode);
}

int mapKindCode(int type, int kind) {
    // The type takes precedence: type 3 gives 12 whatever the kind. Type 1 is not listed, so the
    // kind decides: kind 4 gives 7, and kind 3, also unlisted, gives 0.
    return lookUp(kKindCodesByType, type, lookUp(kKindCodes, kind, 0));
}

}  // namespace lumvex
