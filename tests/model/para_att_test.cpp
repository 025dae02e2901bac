/*
 * Checks the tab stops of a paragraph record and the array that stores equal records once. Slots
 * are numbered from the left, so inserting or removing a stop can shift the others. The second
 * argument of insertTab is the value that tabValueAfter later returns.
 */
#include <gmock/gmock.h>

#include "model/para_att.h"
#include "model/para_att_array.h"

namespace lumvex {
namespace {

using testing::ElementsAre;

std::vector<int> tabPositions(const CParaAtt& attributes) {
    std::vector<int> positions;
    for (int slot = 0; slot < attributes.getTabCount(); ++slot)
        positions.push_back(attributes.getTabPosition(slot));
    return positions;
}

TEST(TabStops, StayInOrderAndReplaceOneAtTheSamePosition) {
    CParaAtt attributes;
    EXPECT_EQ(attributes.insertTab(720, 1, TabKind::Right), 0);
    // TabKind{7} is accepted but reads back as Left.
    EXPECT_EQ(attributes.insertTab(360, 2, TabKind{7}), 0);
    EXPECT_EQ(attributes.insertTab(720, 3, TabKind::Center), 1);
    EXPECT_THAT(tabPositions(attributes), ElementsAre(360, 720));
    EXPECT_EQ(attributes.getTabKindAt(360), TabKind::Left);
    EXPECT_EQ(attributes.getTabKindAt(720), TabKind::Center);

    EXPECT_FALSE(attributes.removeTab(-1));
    EXPECT_FALSE(attributes.removeTab(10));
    EXPECT_TRUE(attributes.removeTab(0));
    EXPECT_THAT(tabPositions(attributes), ElementsAre(720));
    attributes.clearTabs();
    EXPECT_EQ(attributes, CParaAtt{});
}

TEST(TabStops, LoseTheRightmostOfEleven) {
    CParaAtt attributes;
    for (int position = 10; position <= 100; position += 10)
        attributes.insertTab(position, 0, TabKind::Left);
    EXPECT_EQ(attributes.insertTab(110, 0, TabKind::Left), -1);
    // The ten slots are full, so 85 goes in after 80 at slot 8 and pushes out 100; 110 was refused
    // because it lies to the right of them all.
    EXPECT_EQ(attributes.insertTab(85, 0, TabKind::Left), 8);
    EXPECT_THAT(tabPositions(attributes), ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 85, 90));
    attributes.removeTab(9);
    EXPECT_EQ(attributes.getTabCount(), 9);
}

TEST(TabStops, AreFoundToTheRightOfAPosition) {
    CParaAtt attributes;
    attributes.insertTab(100, 1, TabKind::Left);
    attributes.insertTab(200, 2, TabKind::Left);
    // A stop must lie strictly to the right of x. A limit before the next stop wins, as 150 does
    // over 200, and a limit that equals x gives 10 more, here 160. tabValueAfter takes no limit.
    const struct {
        int x, limit, next, value;
    } cases[] = {{-5, 500, 100, 1}, {100, 500, 200, 2}, {100, 150, 150, 2}, {200, 500, 0, 0}, {150, 150, 160, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(attributes.nextTabPosition(c.x, c.limit), c.next) << c.x;
        EXPECT_EQ(attributes.tabValueAfter(c.x), c.value) << c.x;
    }
}

TEST(ParaAttArray, HoldsEachRecordOnceAndAnswersOtherIndexesWithTheDefaults) {
    CParaAttArray array;
    std::vector<int> indexes;
    for (const int indent : {10, 10, 20, 10, 30, 20})
        indexes.push_back(array.findOrAdd({.leftIndent = indent}));

    EXPECT_THAT(indexes, ElementsAre(0, 0, 1, 0, 2, 1));
    EXPECT_EQ(array.getAt(2).leftIndent, 30);
    EXPECT_EQ(array.getAt(array.getCount()), CParaAtt{});
}

}  // namespace
}  // namespace lumvex
