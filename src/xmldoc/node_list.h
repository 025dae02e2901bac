#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "base/owning_list.h"

namespace lumvex {

/// The nodes of one kind that an element or a header owns. Its capacity, which size estimates count, starts at
/// `FirstCapacity` slots and grows by `Step`.
template <typename Node, int Step, int FirstCapacity = Step>
class DomList : OwningList<Node> {
    using List = OwningList<Node>;

public:
    using List::begin;
    using List::clear;
    using List::end;
    using List::getAt;
    using List::indexOf;
    using List::isEmpty;
    using List::size;
    using List::takeAt;
    using List::operator[];

    int capacity() const { return capacity_; }
    void compact() { capacity_ = std::max(size(), 1); }

    /// Appends when `index` names no node.
    Node& insert(int index, std::unique_ptr<Node> node) {
        if (size() == capacity_)
            capacity_ += Step;
        return List::insert(getAt(index) ? index : size(), std::move(node));
    }

    Node& add(std::unique_ptr<Node> node) { return insert(size(), std::move(node)); }

    /// Gives the new size. An index without a node changes nothing.
    int removeAt(int index) {
        List::removeAt(index);
        return size();
    }

    /// Gives the number removed.
    template <typename Predicate>
    int removeIf(Predicate matches) {
        const int before = size();
        for (int index = before - 1; index >= 0; --index) {
            if (matches((*this)[index]))
                removeAt(index);
        }
        return before - size();
    }

    /// The index of the first node that matches, or -1.
    template <typename Predicate>
    int findIf(Predicate matches) const {
        for (int index = 0; index < size(); ++index) {
            if (matches((*this)[index]))
                return index;
        }
        return -1;
    }

    /// Equal nodes keep their order.
    template <typename Less>
    void sort(Less less) {
        std::vector<std::unique_ptr<Node>> nodes;
        while (!isEmpty())
            nodes.push_back(takeAt(size() - 1));
        std::ranges::reverse(nodes);
        std::ranges::stable_sort(nodes, [&](const auto& a, const auto& b) { return less(*a, *b); });
        for (auto& node : nodes)
            add(std::move(node));
    }

private:
    int capacity_ = FirstCapacity;
};

}  // namespace lumvex
