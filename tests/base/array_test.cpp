/*
 * Checks the growable array's sizes in bytes and elements, its sharing of one buffer between
 * copies, and who owns a block that is attached or given up.
 */
#include <functional>
#include <limits>
#include <vector>

#include <gmock/gmock.h>

#include "base/array.h"

namespace lumvex {
namespace {

using testing::ElementsAre;

BArray<int> arrayOf(std::initializer_list<int> values) {
    BArray<int> array;
    for (const int value : values)
        array.add(value);
    return array;
}

std::vector<int> valuesOf(const BArray<int>& array) {
    return {array.begin(), array.end()};
}

// Capacity is in bytes and is the needed size plus 100. The first int needs 4, hence 104. Four
// ints still fit, so growing from 1 to 4 uncovers the old 2 and 3. But 27 ints need 108 bytes, so
// a new block of 208 is made, and only the one live element moves into it: the other 26 are zero.
TEST(Array, GrowsByAHundredBytesAndKeepsItsBlockWhenItShrinks) {
    EXPECT_EQ(BGArray(-5).getDataSize(), 0u);
    EXPECT_EQ(BGArray(10).view(), std::string(10, '\0'));
    EXPECT_EQ(BGArray(10).capacity(), 110u);

    BArray<int> array = arrayOf({1, 2, 3});
    array.setSize(1);
    array.setSize(4);
    EXPECT_THAT(valuesOf(array), ElementsAre(1, 2, 3, 0));
    EXPECT_EQ(array.capacity(), 104u);

    array.setSize(1);
    array.setSize(27);
    EXPECT_EQ(array.capacity(), 208u);
    EXPECT_EQ(array.count(0), 26);
}

// A copy is another handle on the same buffer, so even a const original shows its writes and its
// new size.
TEST(Array, CopiesShareStoresAndGrowth) {
    const BArray<int> original = arrayOf({1, 2});
    BArray<int> copy = original;
    copy.setAt(0, 7);
    copy.setAtGrow(100, 9);
    EXPECT_EQ(original.getSize(), 101);
    EXPECT_EQ(original[0], 7);
    EXPECT_EQ(original[100], 9);
}

TEST(Array, ReplacingTheBufferPartsACopyFromTheRest) {
    const std::function<void(BArray<int>&)> replacements[] = {
        [](auto& array) { array.setSize(0); },
        [](auto& array) { array.assign("12345678"); },
        [](auto& array) { array.detach(); },
        [](auto& array) { array.copy(arrayOf({5})); },
        [](auto& array) { array.attach(MemBlock<char>(static_cast<char*>(memAllocZeroed(1, 4))), 4); },
    };
    // The fill comes after the replacement, so it would show in the original if the two still
    // shared a buffer.
    for (const auto& replace : replacements) {
        const BArray<int> original = arrayOf({1, 2});
        BArray<int> copy = original;
        replace(copy);
        copy.fill(9, 3);
        EXPECT_THAT(valuesOf(original), ElementsAre(1, 2));
        EXPECT_THAT(valuesOf(copy), ElementsAre(9, 9, 9));
    }
}

TEST(Array, InsertsRemovesAndFindsWholeElements) {
    // 0x100 has a byte of value 1, which a search by bytes instead of whole elements would take
    // for the element 1.
    BArray<int> array = arrayOf({0x100, 2, 3, 2});
    EXPECT_EQ(array.find(1), -1);
    EXPECT_EQ(array.find(2, 2), 3);
    EXPECT_EQ(array.find(2, 4), -1);

    // {0x100, 8, 2, 3, 2} after the insertion, {0x100, 8, 2} after the removal. The three refused
    // calls then reach past index 2.
    EXPECT_TRUE(array.insertAt(1, 8));
    EXPECT_TRUE(array.removeAt(2, 2));
    EXPECT_FALSE(array.insertAt(4, 8));
    EXPECT_FALSE(array.removeAt(2, 2));
    EXPECT_FALSE(array.setAt(3, 8));
    EXPECT_EQ(array, arrayOf({0x100, 8, 2}));
}

TEST(Array, ForgetsOnlyItsOwnBlock) {
    BCharArray bytes;
    bytes.assign("abc");
    EXPECT_EQ(bytes.capacity(), 3u);
    // Pointer and size must both match before the array hands its block to the caller.
    EXPECT_FALSE(bytes.forget(bytes.getData(), 2));
    const MemBlock<char> block = bytes.forget(bytes.getData(), 3);
    EXPECT_EQ(std::string_view(block.get(), 3), "abc");
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(Memory, RefusesASizeThatOverflows) {
    // With a 64-bit size, (2^63 + 1) * 2 wraps to 2, so an unchecked product would ask for two
    // bytes and succeed.
    EXPECT_EQ(memAllocZeroed(std::numeric_limits<std::size_t>::max() / 2 + 2, 2), nullptr);
}

}  // namespace
}  // namespace lumvex
