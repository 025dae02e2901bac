/*
 * Checks two containers: a list that owns each item at a fixed address, and a pool that gives
 * equal values one index. The list tests follow items through growth, moves, removal and
 * destruction. The pool tests use a record whose hashes collide on purpose, so that equality has
 * to decide.
 */
#include <gmock/gmock.h>

#include "base/owning_list.h"
#include "base/pool.h"

namespace lumvex {
namespace {

using testing::ElementsAre;

TEST(OwningList, KeepsAddressesThroughGrowthAndMoves) {
    OwningList<int> list;
    // This item sits at index 0 and the loop's values 0 to 199 at 1 to 200. Callers may hold on to
    // the reference while the list grows or is moved.
    const int& first = list.emplace(7);
    for (int value = 0; value < 200; ++value)
        list.emplace(value);
    const OwningList<int> moved = std::move(list);
    EXPECT_EQ(moved.getAt(0), &first);
    EXPECT_EQ(moved[200], 199);
    EXPECT_EQ(moved.getAt(201), nullptr);
    EXPECT_EQ(moved.getAt(-1), nullptr);
}

TEST(OwningList, InsertsAndTakesInTheMiddle) {
    OwningList<int> list;
    list.emplace(1);
    list.emplace(2);
    // The list is now 1, 3, 2. Taking index 0 leaves 3, 2, so index 2 is past the end and gives
    // null.
    list.insert(1, std::make_unique<int>(3));
    EXPECT_EQ(*list.takeAt(0), 1);
    EXPECT_EQ(list.takeAt(2), nullptr);
    EXPECT_THAT(list, ElementsAre(3, 2));
}

TEST(OwningList, DeletesWhatItRemovesReplacesOrStillHolds) {
    const auto token = std::make_shared<int>();
    {
        OwningList<std::shared_ptr<int>> list;
        list.emplace(token);
        list.emplace(token);
        list.removeAt(0);
        // The token itself is one owner, and the item that is left is the other.
        EXPECT_EQ(token.use_count(), 2);
        list = {};
        EXPECT_EQ(token.use_count(), 1);
        list.emplace(token);
    }
    EXPECT_EQ(token.use_count(), 1);
}

struct Colliding {
    int value;
    bool operator==(const Colliding&) const = default;
};

uint qHash(const Colliding& record) {
    // 4, 2 and 6 all hash alike, so find({6}) meets other records and must still return -1.
    return hashFields(record.value % 2);
}

TEST(Pool, GivesEqualValuesOneIndexInOrderOfArrival) {
    Pool<Colliding> pool;
    std::vector<int> indexes;
    for (const int value : {4, 2, 4, 1, 2})
        indexes.push_back(pool.findOrAdd({value}));
    EXPECT_THAT(indexes, ElementsAre(0, 1, 0, 2, 1));

    // add appends without looking for an equal value, and find goes on returning the first index,
    // 1.
    EXPECT_EQ(pool.add({2}), 3);
    EXPECT_EQ(pool.find({2}), 1);
    EXPECT_EQ(pool.find({6}), -1);
    EXPECT_THAT(pool, ElementsAre(Colliding{4}, Colliding{2}, Colliding{1}, Colliding{2}));

    pool.clear();
    // Had clear left the lookup filled, this would return the old index 2.
    EXPECT_EQ(pool.findOrAdd({1}), 0);
}

}  // namespace
}  // namespace lumvex
