/*
 * Checks lookups in fixed tables of font classes, width factors, characters, colours and codes.
 * Where an entry is missing, the lookup returns a fallback, which may come from the caller, as
 * with the -1 given to fontClassOf.
 */
#include <gtest/gtest.h>

#include "base/code_tables.h"
#include "base/font_tables.h"

namespace lumvex {
namespace {

TEST(FontTables, ClassifiesFamiliesByTheirExactName) {
    // Names must match to the letter, including case: "arial" misses although "Arial" is listed.
    // The spelling of the keys is therefore part of the data.
    const std::pair<QStringView, int> cases[] = {
        {u"Arial Unicode MS", 0},      {u"Arial", 49}, {u"arial", -1},           {u"Franlin Gothic Demi Cond", 57},
        {u"Times\u00A0New Roman", 49}, {u"宋体", 18},  {u"Microsoft YaHei", 90}, {u"", -1}};
    for (const auto& [family, fontClass] : cases)
        EXPECT_EQ(fontClassOf(family, -1), fontClass);

    EXPECT_EQ(fontWidthFactor(89), 91.5);
    EXPECT_EQ(fontWidthFactor(94), 145.5);
    EXPECT_EQ(fontWidthFactor(95), 115);
}

TEST(CodeTables, FallBackWhenACodeIsNotListed) {
    EXPECT_EQ(mapSpecialChar(147), u'"');
    // A character that is not listed comes back unchanged.
    EXPECT_EQ(mapSpecialChar(u'A'), u'A');
    EXPECT_EQ(rgbToWordColourIndex(0x7F0000FF), 6);
    EXPECT_EQ(rgbToWordColourIndex(0), 0);
    EXPECT_EQ(mapTypeCode(-1), 0);
    EXPECT_EQ(mapTypeCode(9), 3);
    EXPECT_EQ(mapKindCode(3, 2), 12);
    EXPECT_EQ(mapKindCode(0, 2), 6);
    EXPECT_EQ(mapKindCode(0, 3), 0);
}

}  // namespace
}  // namespace lumvex
