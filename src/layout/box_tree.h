#pragma once

#include <cstddef>
#include <vector>

#include "page/pixel_box.h"

namespace lumvex {

/// Numbered boxes in a tree of nested bounds, built once over where they lie, so that the boxes that meet a given one
/// are found without passing the others where the page sets its boxes apart, as it does its lines and cells.
///
/// A box meets another when neither lies wholly to one side of it, edges included; each box counts as normalized, so
/// one turned inside out meets what its four edges enclose. A box may grow after the tree is built.
class BoxTree {
public:
    explicit BoxTree(const std::vector<PixelBox>& boxes);

    /// The normalized box of `id`, with all it has grown.
    const PixelBox& box(int id) const { return boxes_[id]; }

    /// Lets the box of `id` take in `box` too.
    void widen(int id, const PixelBox& box);

    /// The ids of the boxes that meet `box`, in ascending order, and only those above `after`.
    std::vector<int> meeting(const PixelBox& box, int after = -1) const;

    /// Whether `pick` holds for the id of a box that meets `box`. Ids are met in no particular order.
    template <typename Pick>
    bool anyMeeting(const PixelBox& box, const Pick& pick) const {
        const PixelBox wanted = box.normalized();
        return visit(wanted, [&](int id) { return pick(id); });
    }

private:
    struct Node {
        PixelBox bounds;
        int first = 0;  ///< where the node's ids begin in `order_`
        int count = 0;  ///< of ids below, in `order_` from `first` on
        int left = -1;  ///< child nodes, or -1 at a leaf
        int right = -1;
        int parent = -1;
    };

    int build(int first, int count, int parent);

    /// Calls `found` for each id whose box meets `wanted` until it returns true.
    template <typename Found>
    bool visit(const PixelBox& wanted, const Found& found) const;

    std::vector<PixelBox> boxes_;
    std::vector<int> order_;  ///< the ids, leaves' ids side by side
    std::vector<int> leafOf_;
    std::vector<Node> nodes_;
};

/// A seam for tests, which count the work of a search: the nodes and boxes that `BoxTree` has met on this thread.
std::size_t boxTreeStepsForTest();

namespace detail {
void countBoxTreeSteps(std::size_t steps);
}

template <typename Found>
bool BoxTree::visit(const PixelBox& wanted, const Found& found) const {
    const auto meets = [&](const PixelBox& box) {
        return box.left <= wanted.right && wanted.left <= box.right && box.top <= wanted.bottom &&
               wanted.top <= box.bottom;
    };
    if (nodes_.empty())
        return false;
    std::size_t steps = 0;
    // Each level halves its boxes, so the tree of any count that an int holds is under 32 levels deep, and the stack
    // holds at most one waiting sibling for each level.
    int stack[64];
    int depth = 0;
    stack[depth++] = 0;
    bool done = false;
    while (depth > 0 && !done) {
        const Node& node = nodes_[stack[--depth]];
        ++steps;
        if (!meets(node.bounds))
            continue;
        if (node.left >= 0) {
            stack[depth++] = node.right;
            stack[depth++] = node.left;
            continue;
        }
        for (int i = node.first; i < node.first + node.count && !done; ++i) {
            ++steps;
            done = meets(boxes_[order_[i]]) && found(order_[i]);
        }
    }
    detail::countBoxTreeSteps(steps);
    return done;
}

}  // namespace lumvex
