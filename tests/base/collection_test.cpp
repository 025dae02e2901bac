/*
 * Checks the pointer containers: a vector with slots that may be null, a linked list with a
 * cursor, iterators on that list, and a chain of nodes ordered by size. The fixture fills a vector
 * and a list with pointers to the same five ints. Each container notes the values it releases
 * instead of freeing them, so a test can tell removing from taking. The extra `otherTwo` equals
 * n[2] in value but not in address, which separates searches by value from searches by pointer.
 */
#include <array>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "base/list.h"
#include "base/size_chain.h"
#include "base/vector.h"

namespace lumvex {
namespace {

using testing::ElementsAre;

// A null slot shows as -1 in the expected lists.
int valueOf(const void* item) {
    return item ? *static_cast<const int*>(item) : -1;
}

/// A container of ints that orders them by value and notes which it releases.
template <typename Container>
class OfInts : public Container {
public:
    std::vector<int> released;

private:
    // Null would come out as -1 and sort first, so the vector must itself put nulls last.
    int compareItems(const void* a, const void* b) const override { return valueOf(a) - valueOf(b); }
    void deleteItem(void* item) override { released.push_back(valueOf(item)); }
};

std::vector<int> valuesOf(const BGVector& vector) {
    std::vector<int> values;
    for (const void* item : vector.slots())
        values.push_back(valueOf(item));
    return values;
}

std::vector<int> valuesOf(const BGList& list) {
    BGVector vector;
    list.copyToVector(vector);
    return valuesOf(vector);
}

class Collection : public testing::Test {
protected:
    Collection() {
        for (int& number : n) {
            vector.add(&number);
            list.addTail(&number);
        }
    }

    std::array<int, 5> n{0, 1, 2, 3, 4};
    int otherTwo = 2;
    OfInts<BVector<int>> vector;
    OfInts<BGList> list;
};

TEST_F(Collection, VectorCountsSlotsAndItemsAndReleasesWhatItDrops) {
    // The first add makes room for 1 + 50 slots.
    EXPECT_EQ(vector.capacity(), 51);
    vector.setAt(0, nullptr);
    EXPECT_EQ(vector.take(3), &n[3]);
    vector.setSize(2);
    vector.setSize(4);
    // Unlike the plain array, growing again shows null slots, not the old items.
    EXPECT_THAT(valuesOf(vector), ElementsAre(-1, 1, -1, -1));
    EXPECT_EQ(vector.getItemCount(), 1);
    EXPECT_THAT(vector.released, ElementsAre(0, 2, 4));
    EXPECT_EQ(vector.getAt(4), nullptr);
    EXPECT_FALSE(vector.setAt(4, &n[0]));

    // Index 51 needs 52 slots, and 50 more are added.
    vector.setAtGrow(51, &n[0]);
    EXPECT_EQ(vector.capacity(), 102);
    vector.removeAll();
    EXPECT_EQ(vector.capacity(), 0);
}

TEST_F(Collection, VectorSortsNullsLastAndFindsTheFirstOfEqualItems) {
    vector.setAt(0, &otherTwo);
    // removeAt empties the slot without closing the gap, hence the null at the end after sorting.
    vector.removeAt(3);
    vector.sort();
    EXPECT_THAT(valuesOf(vector), ElementsAre(1, 2, 2, 4, -1));
    EXPECT_EQ(vector.findSorted(&n[2]), 1);
    EXPECT_EQ(vector.findSorted(&n[3]), -1);
    EXPECT_EQ(vector.find(&n[2], 2), 2);
    EXPECT_EQ(vector.find(nullptr), 4);
    // countEqual compares values, countOf addresses.
    EXPECT_EQ(vector.countEqual(&n[2]), 2);
    EXPECT_EQ(vector.countOf(&n[2]), 1);

    vector.copyToList(list);
    EXPECT_THAT(valuesOf(list), ElementsAre(1, 2, 2, 4));
}

TEST_F(Collection, CopiesNeverFreeTheItemsOfAnOwningVector) {
    BGVector owner;
    owner.setOwnsItems(true);
    owner.setAtGrow(1, memAlloc(4));
    // Storing the item that is already there must not free it. The copy does not own it either, or
    // both destructors would free the same block.
    owner.setAt(1, owner.getAt(1));
    const BGVector copy = owner;
    EXPECT_FALSE(copy.ownsItems());
    EXPECT_EQ(copy.getItemCount(), 1);
    EXPECT_EQ(copy.getAt(1), owner.getAt(1));
}

TEST_F(Collection, ListReachesEveryIndexFromEveryCursor) {
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            // Only places the cursor, so that the next call starts from each possible position.
            list.nodeAt(from);
            EXPECT_EQ(list.nodeAt(to)->item, &n[to]);
            EXPECT_EQ(list.cursorIndex(), to);
        }
    }
    EXPECT_EQ(list.nodeAt(5), nullptr);
    EXPECT_EQ(list.next(), nullptr);
    EXPECT_EQ(list.cursorIndex(), -1);
    EXPECT_EQ(list.prev(), nullptr);
}

TEST_F(Collection, ListInsertsSearchesAndSorts) {
    list.insertSorted(&otherTwo);
    EXPECT_EQ(list.indexOf(&otherTwo), 2);
    // Moves the cursor past `otherTwo`, so the search that does not start at the head finds n[2]
    // at 3 and no longer reaches n[0].
    list.next();
    EXPECT_EQ(list.find(&otherTwo, false), 3);
    EXPECT_EQ(list.find(&n[0], false), -1);
    EXPECT_FALSE(list.insertAt(7, &n[0]));

    list.moveToHead(*list.nodeAt(5));
    EXPECT_THAT(valuesOf(list), ElementsAre(4, 0, 1, 2, 2, 3));
    const BGList unsorted = list;
    EXPECT_TRUE(list.operator==(unsorted));
    list.sort();
    EXPECT_THAT(valuesOf(list), ElementsAre(0, 1, 2, 2, 3, 4));
    EXPECT_FALSE(list.operator==(unsorted));
}

TEST_F(Collection, ListReleasesWhatItRemovesButNotWhatIsTaken) {
    EXPECT_TRUE(list.removeEqual(&otherTwo));
    // Null stands for the node at the cursor, here 3, which followed the removed 2; hence the 3
    // among the released.
    EXPECT_TRUE(list.removePtr(nullptr));
    EXPECT_FALSE(list.removePtr(&otherTwo));
    EXPECT_EQ(list.takeTail(), &n[4]);
    EXPECT_TRUE(list.removeNode(*list.nodeAt(1)));
    EXPECT_EQ(list.takeHead(), &n[0]);
    EXPECT_EQ(list.takeHead(), nullptr);
    EXPECT_THAT(list.released, ElementsAre(2, 3, 1));
}

TEST_F(Collection, IteratorsSurviveTheirNodeAndTheirList) {
    // An optional lets the test destroy the list while the iterators live on.
    std::optional<BGList> copy = list;
    BGListIterator middle(*copy);
    middle.advance(2);
    BGListIterator tail = middle;
    tail.last();

    copy->removeAt(2);
    copy->takeTail();
    // The iterator on the removed tail has moved back to 3; the one on the removed middle node has
    // moved on to it.
    EXPECT_EQ(tail.current(), &n[3]);
    EXPECT_EQ(tail.back(2), &n[0]);
    EXPECT_EQ(middle.nextAfter(), &n[3]);
    EXPECT_EQ(middle.current(), nullptr);

    copy.reset();
    EXPECT_EQ(tail.current(), nullptr);
    EXPECT_EQ(tail.first(), nullptr);
}

TEST(SizeChain, LinksANodeBeforeThoseOfItsSize) {
    std::array<SizeChainNode, 4> nodes{{{.size = 5}, {.size = 9}, {.size = 2}, {.size = 5}}};
    SizeChain chain;
    for (SizeChainNode& node : nodes)
        chainInsertBySize(chain, node);

    std::vector<const SizeChainNode*> order;
    for (const SizeChainNode* node = chain.head; node; node = node->next) {
        EXPECT_EQ(node->prev, order.empty() ? nullptr : order.back());
        order.push_back(node);
    }
    // The later node of size 5 stands before the earlier one, and 5 + 9 + 2 + 5 = 21.
    EXPECT_THAT(order, ElementsAre(&nodes[2], &nodes[3], &nodes[0], &nodes[1]));
    EXPECT_EQ(chain.largestSize, 9u);
    EXPECT_EQ(chain.totalSize, 21u);
}

}  // namespace
}  // namespace lumvex
