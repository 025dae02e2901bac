/*
 * Files random and odd boxes in `RectBuckets` and checks what `sift` finds against a plain
 * comparison of all pairs. The buckets may report ids that do not touch, but must not miss one
 * that does. An id is filed again when its box changes, and the result of the callback decides
 * whether `sift` keeps it filed.
 */
#include <cmath>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "layout/rect_buckets.h"

namespace lumvex::test {
namespace {

// Edges count, so boxes that only share a side or a corner touch.
bool touch(const fz_rect& a, const fz_rect& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

TEST(RectBuckets, FindEveryBoxThatTouchesAnother) {
    std::mt19937 random(7);
    const auto uniform = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
    for (const size_t count : {1, 40, 400}) {
        const fz_rect area = {0, 0, 100, 50};
        std::vector<fz_rect> boxes;
        for (size_t id = 0; id < count; ++id) {
            // Some boxes lie partly or wholly outside `area` and must be found all the same.
            const float x = uniform(-30, 130);
            const float y = uniform(-30, 80);
            const float width = uniform(-4, 12);  // some inside out
            const float height = id % 7 == 0 ? 0 : uniform(-4, 12);
            boxes.push_back({x, y, x + width, y + height});
        }
        boxes.push_back(fz_infinite_rect);
        boxes.push_back(fz_empty_rect);
        boxes.push_back({10, 10, 20, 20});  // one that grows below
        RectBuckets buckets(area, boxes.size());
        for (size_t id = 0; id < boxes.size(); ++id)
            buckets.file(static_cast<int>(id), boxes[id]);
        boxes.back() = {10, 10, 20, 60};
        buckets.file(static_cast<int>(boxes.size() - 1), boxes.back());

        for (size_t id = 0; id < boxes.size(); ++id) {
            std::set<int> near;
            // Returning true keeps each id filed for the queries that follow; false would empty
            // the cells.
            buckets.sift(boxes[id], [&](int other) { return near.insert(other), true; });
            for (size_t other = 0; other < boxes.size(); ++other) {
                EXPECT_TRUE(!touch(boxes[id], boxes[other]) || near.contains(static_cast<int>(other)))
                    << count << ": " << id << " and " << other;
            }
        }
    }
}

TEST(RectBuckets, FileABoxWithANanNowhereAndAGrownOneOncePerCell) {
    const fz_rect area = {0, 0, 100, 100};
    const auto entries = [&](RectBuckets& buckets) {
        std::vector<int> seen;
        buckets.sift(area, [&](int id) { return seen.push_back(id), false; });
        return seen;
    };
    RectBuckets grown(area, 100);
    grown.file(0, {10, NAN, 20, 20});
    grown.file(1, {10, 10, 20, 20});
    grown.file(1, {10, 10, 30, 20});
    // Lies within the box filed before, so it must add no entry; otherwise `grown` would differ
    // from `direct`.
    grown.file(1, {12, 10, 30, 20});
    RectBuckets direct(area, 100);
    direct.file(1, {10, 10, 30, 20});

    const std::vector<int> seen = entries(grown);
    EXPECT_EQ(seen, entries(direct));
    EXPECT_GT(seen.size(), 1u);
    EXPECT_TRUE(entries(grown).empty()) << "an id that is not kept leaves its cells";
}

}  // namespace
}  // namespace lumvex::test
