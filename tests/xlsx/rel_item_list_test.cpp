/*
 * Takes one list through adding, lookup, removal of repeated pictures and clearing, each step
 * resting on the items that the last one left.
 */
#include <gtest/gtest.h>

#include "xlsx/rel_item_list.h"

namespace lumvex::xlsx {
namespace {

TEST(RelItemList, FindsItemsAndKeepsTheFirstOfEachPicture) {
    CXlsxRelItemList list;
    list.add({.sheetIndex = 0, .imageIndex = 7, .mediaName = "first"});
    list.add({.sheetIndex = 1, .imageIndex = 7, .mediaName = "again", .relId = "rId4"});
    // `add` returns the new item's index, 2 for the third.
    EXPECT_EQ(list.add({.sheetIndex = 2, .imageIndex = 3}), 2);

    EXPECT_EQ(list.findRelId(1, 7), "rId4");
    EXPECT_FALSE(list.findRelId(1, 3));
    EXPECT_EQ(list.findMediaName(7), "first");
    EXPECT_EQ(list.countDistinctImages(), 2);

    // One of three items goes, so 2 is the number left, and the item of sheet 2 moves up to index
    // 1.
    EXPECT_EQ(list.removeDuplicateImages(), 2);
    EXPECT_TRUE(list.contains(0, 7));
    EXPECT_FALSE(list.contains(1, 7));
    EXPECT_EQ(list.getAt(1), list.find(2, 3));
    EXPECT_EQ(list.getAt(2), nullptr);

    list.clear();
    EXPECT_FALSE(list.findMediaName(7));
}

}  // namespace
}  // namespace lumvex::xlsx
