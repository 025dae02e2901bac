#pragma once

#include <cstddef>
#include <iterator>
#include <span>

#include "base/collection.h"
#include "base/memory.h"

namespace lumvex {

class BGList;

/// A row of slots, each holding an item pointer or null. An operation that cannot allocate gives false and leaves the
/// vector as it was; so does one that is given an index without a slot.
class BGVector : public BCollection {
public:
    static constexpr int kSpareSlots = 50;  ///< Room reserved beyond the size at every growth.

    BGVector() = default;
    /// `size` null slots.
    explicit BGVector(int size) { setSize(size); }
    BGVector(const BGVector& other) : BCollection(other) { *this = other; }
    BGVector(BGVector&& other) noexcept { swap(other); }
    BGVector& operator=(const BGVector& other);
    ~BGVector() override { BGVector::removeAll(); }

    /// Exchanges the slots, and the duty to free their items.
    void swap(BGVector& other) noexcept;

    /// The number of slots, null ones included.
    int getCount() const { return size_; }
    /// The number of slots that hold an item.
    int getItemCount() const override { return nonNullCount_; }
    int capacity() const { return capacity_; }
    std::span<void* const> slots() const { return {items_.get(), static_cast<std::size_t>(size_)}; }

    /// Null when there is no such slot.
    void* getAt(int index) const { return hasSlot(index) ? items_[index] : nullptr; }

    /// New slots are null; the items of dropped slots are released.
    bool setSize(int size);
    /// Releases the slot's item and stores the new one.
    bool setAt(int index, void* item);
    bool setAtGrow(int index, void* item);
    /// Resizes to `count` slots, unless that is negative, and stores `item` in each.
    bool fill(void* item, int count = -1);

    /// Releases the slot's item and leaves the slot null.
    bool removeAt(int index) { return setAt(index, nullptr); }
    /// Leaves the slot null and hands its item to the caller.
    void* take(int index);
    void removeAll() override { setSize(0); }

    /// Opens a slot for `item` before `index`, which may be the count.
    bool insertSlot(int index, void* item);
    /// Releases the slot's item and closes the gap.
    bool removeSlot(int index);

    /// Orders the items by `compareItems`, with the null slots last.
    void sort();
    /// In a sorted vector, the first of the items equal to `item`, or -1.
    int findSorted(const void* item) const;
    /// The first slot from `start` on that holds this very pointer, or -1.
    int indexOf(const void* item, int start = 0) const;
    /// The first slot from `start` on whose item compares equal, or -1. Null equals only null.
    int find(const void* item, int start = 0) const;
    int countOf(const void* item) const;
    int countEqual(const void* item) const;

    /// Makes `list` hold the items, without the null slots.
    void copyToList(BGList& list) const;

private:
    bool hasSlot(int index) const { return index >= 0 && index < size_; }
    bool matches(const void* stored, const void* item) const;

    MemBlock<void*> items_;
    int size_ = 0;
    int nonNullCount_ = 0;
    int capacity_ = 0;
};

/// A vector of pointers to `T`. It does not delete them: `OwningList` does.
template <typename T>
class BVector : public BGVector {
public:
    /// Yields each slot as a `T*`.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T*;

        Iterator() = default;
        explicit Iterator(void* const* slot) : slot_(slot) {}

        T* operator*() const { return static_cast<T*>(*slot_); }
        Iterator& operator++() {
            ++slot_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(slot_++); }
        bool operator==(const Iterator&) const = default;

    private:
        void* const* slot_ = nullptr;
    };

    using BGVector::BGVector;

    Iterator begin() const { return Iterator(slots().data()); }
    Iterator end() const { return Iterator(slots().data() + getCount()); }

    T* getAt(int index) const { return static_cast<T*>(BGVector::getAt(index)); }
    T* last() const { return getAt(getCount() - 1); }
    T* take(int index) { return static_cast<T*>(BGVector::take(index)); }
    bool setAt(int index, T* item) { return BGVector::setAt(index, item); }

    /// Appends `item` and gives its index, or -1 when the vector cannot grow.
    int add(T* item) { return setAtGrow(getCount(), item) ? getCount() - 1 : -1; }
};

/// Deletes every item of `vector`, which must not free them itself, and empties it.
template <typename T>
void deleteVectorItems(BVector<T>& vector) {
    for (T* item : vector)
        std::default_delete<T>()(item);
    vector.removeAll();
}

}  // namespace lumvex
