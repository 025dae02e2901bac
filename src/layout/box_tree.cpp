/*
 * Builds a binary tree over boxes by halving their ids at the median centre, then answers which
 * boxes meet a given one. Nodes refer to ranges of `order_`, while `leafOf_` and the parent links
 * let `widen` climb from a box to the root. A search skips a whole subtree by its bounds, so these
 * must always enclose every box below.
 */
#include "layout/box_tree.h"

#include <algorithm>

namespace lumvex {
namespace {

constexpr int kLeafSize = 4;

thread_local std::size_t stepsTaken = 0;

/// Twice the centre, which orders boxes along an axis without rounding.
int doubleCentre(int start, int end) {
    // A box from 3 to 6 gives 9 instead of a centre of 4.5.
    return start + end;
}

}  // namespace

BoxTree::BoxTree(const std::vector<PixelBox>& boxes) {
    boxes_.reserve(boxes.size());
    for (const PixelBox& box : boxes)
        boxes_.push_back(box.normalized());
    order_.resize(boxes_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        order_[i] = static_cast<int>(i);
    leafOf_.assign(boxes_.size(), -1);
    // `build` reads the first id of its range, so an empty list gets no nodes at all.
    if (!boxes_.empty())
        build(0, static_cast<int>(boxes_.size()), -1);
}

int BoxTree::build(int first, int count, int parent) {
    const int index = static_cast<int>(nodes_.size());
    PixelBox bounds = boxes_[order_[first]];
    for (int i = first; i < first + count; ++i)
        bounds = bounds.united(boxes_[order_[i]]);
    // The node is added before its children, which puts the root at 0, where searches start. The
    // recursion may reallocate `nodes_`, so the children are filled in later by index, not through
    // a reference.
    nodes_.push_back({.bounds = bounds, .first = first, .count = count, .parent = parent});
    if (count <= kLeafSize) {
        for (int i = first; i < first + count; ++i)
            leafOf_[order_[i]] = index;
        return index;
    }

    // Halves along the side where the boxes spread further, at the median of their centres; the depth stays about log
    // N.
    const bool across = bounds.width() >= bounds.height();
    const auto centre = [&](int id) {
        const PixelBox& box = boxes_[id];
        return across ? doubleCentre(box.left, box.right) : doubleCentre(box.top, box.bottom);
    };
    const auto begin = order_.begin() + first;
    const int half = count / 2;
    // Ties go by id, and only this node's own range is reordered, so the ranges of its ancestors
    // stay valid. Five ids split into 2 and 3.
    std::nth_element(begin, begin + half, begin + count,
                     [&](int a, int b) { return std::pair(centre(a), a) < std::pair(centre(b), b); });
    const int left = build(first, half, index);
    const int right = build(first + half, count - half, index);
    nodes_[index].left = left;
    nodes_[index].right = right;
    return index;
}

void BoxTree::widen(int id, const PixelBox& box) {
    const PixelBox grown = boxes_[id].united(box.normalized());
    if (grown == boxes_[id])
        return;
    boxes_[id] = grown;
    // The box stays in its leaf however far it grows; the climb ends at the root, whose parent is
    // -1.
    for (int node = leafOf_[id]; node >= 0; node = nodes_[node].parent) {
        ++stepsTaken;
        nodes_[node].bounds = nodes_[node].bounds.united(grown);
    }
}

std::vector<int> BoxTree::meeting(const PixelBox& box, int after) const {
    std::vector<int> found;
    visit(box.normalized(), [&](int id) {
        if (id > after)
            found.push_back(id);
        // Returning false keeps the search going through all matches.
        return false;
    });
    std::ranges::sort(found);
    return found;
}

// The count only grows, so callers compare two readings.
std::size_t boxTreeStepsForTest() {
    return stepsTaken;
}

namespace detail {
void countBoxTreeSteps(std::size_t steps) {
    stepsTaken += steps;
}
}  // namespace detail

}  // namespace lumvex
