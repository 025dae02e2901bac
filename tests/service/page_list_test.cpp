/*
 * Checks how a typed page list becomes rising page numbers, or nothing when any item is bad.
 */
#include <climits>

#include <gmock/gmock.h>

#include "service/page_list.h"

namespace lumvex::test {
namespace {

// A range may run backwards, and a missing end means the last page: of 6 pages, "-4" is 6 down to
// 4.
TEST(PageList, NamesEachPageOnceInRisingOrder) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"All", {1, 2, 3, 4, 5, 6}},
        {"5-3,1", {1, 3, 4, 5}},
        {"2,2,1-3", {1, 2, 3}},
        {"1-4,2", {1, 2, 3, 4}},
        {"4-", {4, 5, 6}},
        {"-4", {4, 5, 6}},
        {"-", {6}},
        {"1, +4", {1, 4}},
        {"4x,2-3y", {2, 3, 4}},
    };
    for (const auto& [text, pages] : cases)
        EXPECT_EQ(parsePageList(text, 6, 6), pages) << text;
}

// 4294967297 is 2^32 + 1, which cut to 32 bits would pass for page 1.
TEST(PageList, IsEmptyWhenAnyItemIsBad) {
    for (const char* text :
         {"", "0", "7", "3-7", "abc", "all", "1,,3", "1,3,", "1--2", "2-x", "4294967297", "1-4294967298"})
        EXPECT_THAT(parsePageList(text, 6, 6), testing::IsEmpty()) << text;
    EXPECT_THAT(parsePageList("All", 0, 6), testing::IsEmpty());
}

TEST(PageList, EndsWithTheFirstPageThatTheDocumentLacks) {
    // "All" runs to the second argument, but the list is cut one page past the third: 2 + 1 = 3.
    EXPECT_THAT(parsePageList("All", INT_MAX, 2), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(parsePageList("-", INT_MAX, INT_MAX), testing::ElementsAre(INT_MAX));
    EXPECT_EQ(parsePageList("All,All", 1'000'000, 1'000'000).size(), 1'000'000);
}

}  // namespace
}  // namespace lumvex::test
