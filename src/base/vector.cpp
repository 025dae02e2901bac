#include "base/vector.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/list.h"

namespace lumvex {

BGVector& BGVector::operator=(const BGVector& other) {
    if (this == &other)
        return *this;
    removeAll();
    if (setSize(other.size_)) {
        for (int index = 0; index < size_; ++index)
            setAt(index, other.items_[index]);
    }
    return *this;
}

void BGVector::swap(BGVector& other) noexcept {
    std::swap(items_, other.items_);
    std::swap(size_, other.size_);
    std::swap(nonNullCount_, other.nonNullCount_);
    std::swap(capacity_, other.capacity_);
    const bool owned = ownsItems();
    setOwnsItems(other.ownsItems());
    other.setOwnsItems(owned);
}

bool BGVector::setSize(int size) {
    if (size < 0 || size > std::numeric_limits<int>::max() - kSpareSlots)
        return false;
    for (int index = size; index < size_; ++index)
        removeAt(index);

    if (size == 0) {
        items_.reset();
        capacity_ = 0;
    } else if (size > capacity_) {
        if (!resizeBlock(items_, static_cast<std::size_t>(size + kSpareSlots)))
            return false;
        capacity_ = size + kSpareSlots;
    }
    for (int index = size_; index < size; ++index)
        items_[index] = nullptr;
    size_ = size;
    return true;
}

bool BGVector::setAt(int index, void* item) {
    if (!hasSlot(index))
        return false;
    void* const stored = item ? newItem(item) : nullptr;
    if (void* const old = take(index); old && old != stored)
        deleteItem(old);
    items_[index] = stored;
    if (stored)
        ++nonNullCount_;
    return stored || !item;
}

bool BGVector::setAtGrow(int index, void* item) {
    if (index == std::numeric_limits<int>::max())
        return false;
    return (index < size_ || setSize(index + 1)) && setAt(index, item);
}

bool BGVector::fill(void* item, int count) {
    if (count >= 0 && !setSize(count))
        return false;
    for (int index = 0; index < size_; ++index)
        setAt(index, item);
    return true;
}

void* BGVector::take(int index) {
    if (!getAt(index))
        return nullptr;
    --nonNullCount_;
    return std::exchange(items_[index], nullptr);
}

bool BGVector::insertSlot(int index, void* item) {
    if (index < 0 || index > size_ || !setAtGrow(size_, item))
        return false;
    std::rotate(items_.get() + index, items_.get() + size_ - 1, items_.get() + size_);
    return true;
}

bool BGVector::removeSlot(int index) {
    if (!removeAt(index))
        return false;
    std::rotate(items_.get() + index, items_.get() + index + 1, items_.get() + size_);
    return setSize(size_ - 1);
}

void BGVector::sort() {
    void** const first = items_.get();
    void** const last = std::partition(first, first + size_, [](const void* item) { return item != nullptr; });
    std::stable_sort(first, last, [this](const void* a, const void* b) { return compareItems(a, b) < 0; });
}

int BGVector::findSorted(const void* item) const {
    if (!item)
        return -1;
    const auto all = slots();
    const auto found =
        std::ranges::partition_point(all, [&](const void* stored) { return stored && compareItems(item, stored) > 0; });
    const bool equal = found != all.end() && *found && compareItems(item, *found) == 0;
    return equal ? static_cast<int>(found - all.begin()) : -1;
}

int BGVector::indexOf(const void* item, int start) const {
    for (int index = start; hasSlot(index); ++index) {
        if (items_[index] == item)
            return index;
    }
    return -1;
}

int BGVector::find(const void* item, int start) const {
    for (int index = start; hasSlot(index); ++index) {
        if (matches(items_[index], item))
            return index;
    }
    return -1;
}

int BGVector::countOf(const void* item) const {
    return static_cast<int>(std::ranges::count(slots(), item));
}

int BGVector::countEqual(const void* item) const {
    return static_cast<int>(std::ranges::count_if(slots(), [&](const void* stored) { return matches(stored, item); }));
}

void BGVector::copyToList(BGList& list) const {
    list.removeAll();
    for (void* item : slots()) {
        if (item)
            list.addTail(item);
    }
}

bool BGVector::matches(const void* stored, const void* item) const {
    return stored && item ? compareItems(stored, item) == 0 : stored == item;
}

}  // namespace lumvex
