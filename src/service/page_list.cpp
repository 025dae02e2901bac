/*
 * Turns the user's choice of pages into a sorted list without duplicates. All items are checked
 * before the first page is listed, so one bad item empties the whole result.
 */
#include "service/page_list.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/characters.h"

namespace lumvex {
namespace {

struct PageRange {
    int first = 0;
    int last = 0;
};

/// 0 when the text starts with no number, or with one that is too large.
int leadingNumber(std::string_view text) {
    while (!text.empty() && isSpaceChar(text.front()))
        text.remove_prefix(1);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int number = 0;
    // On failure `from_chars` leaves the 0 in place, which the range check in `parsePageList` then
    // rejects.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

PageRange parseItem(std::string_view item, int pageCount) {
    if (item == "All")
        return {1, pageCount};
    const size_t hyphen = item.find('-');
    // A leading hyphen stands for the last page as the first bound, so "-3" of 10 pages gives 10
    // and 3, sorted below to 3 to 10.
    const int first = hyphen == 0 ? pageCount : leadingNumber(item);
    if (hyphen == std::string_view::npos)
        return {first, first};
    const int last = hyphen + 1 == item.size() ? pageCount : leadingNumber(item.substr(hyphen + 1));
    return {std::min(first, last), std::max(first, last)};
}

}  // namespace

std::vector<int> parsePageList(std::string_view text, int pageCount, int pagesInDocument) {
    std::vector<PageRange> ranges;
    // Running up to and including the end makes an empty text or a trailing comma yield an empty
    // item, which is bad.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        const PageRange range = parseItem(text.substr(start, end - start), pageCount);
        if (range.first < 1 || range.last < 1 || range.last > pageCount)
            return {};
        ranges.push_back(range);
        start = end + 1;
    }

    std::ranges::sort(ranges, {}, &PageRange::first);
    std::vector<int> pages;
    int64_t next = 1;
    for (const PageRange& range : ranges) {
        // `next` never goes back, so overlaps are listed once: "3-5,4-7" gives 3, 4, 5 and then
        // goes on at 6. It has 64 bits so that stepping past the largest int cannot overflow.
        for (next = std::max<int64_t>(next, range.first); next <= range.last; ++next) {
            pages.push_back(static_cast<int>(next));
            if (next > pagesInDocument)
                return pages;
        }
    }
    return pages;
}

}  // namespace lumvex
