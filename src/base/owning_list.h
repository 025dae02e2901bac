#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

#include "base/vector.h"

namespace lumvex {

/// A list that owns its items. They keep their addresses while they are in it, also when the list is moved.
/// Growth throws `std::bad_alloc` when memory runs out.
template <typename T>
class OwningList {
    template <typename Item>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Item*;
        using reference = Item&;

        Iterator() = default;
        explicit Iterator(void* const* slot) : slot_(slot) {}

        Item& operator*() const { return *static_cast<Item*>(*slot_); }
        Item* operator->() const { return static_cast<Item*>(*slot_); }
        Iterator& operator++() { return *this = Iterator(slot_ + 1); }
        Iterator& operator--() { return *this = Iterator(slot_ - 1); }
        Iterator operator++(int) { return Iterator(slot_++); }
        Iterator operator--(int) { return Iterator(slot_--); }
        bool operator==(const Iterator&) const = default;

    private:
        void* const* slot_ = nullptr;
    };

public:
    using value_type = T;
    using iterator = Iterator<T>;
    using const_iterator = Iterator<const T>;

    OwningList() = default;
    OwningList(OwningList&&) noexcept = default;
    OwningList& operator=(OwningList&& other) noexcept {
        OwningList taken(std::move(other));
        items_.swap(taken.items_);
        return *this;
    }
    ~OwningList() { clear(); }

    int size() const { return items_.getCount(); }
    bool isEmpty() const { return size() == 0; }

    /// Null when there is no such item.
    T* getAt(int index) { return items_.getAt(index); }
    const T* getAt(int index) const { return items_.getAt(index); }
    /// Null when the list is empty.
    T* last() { return items_.last(); }
    const T* last() const { return items_.last(); }
    /// The item must exist.
    T& operator[](int index) { return *static_cast<T*>(items_.slots()[static_cast<std::size_t>(index)]); }
    const T& operator[](int index) const { return *static_cast<T*>(items_.slots()[static_cast<std::size_t>(index)]); }

    /// The index of this very object, or -1.
    int indexOf(const T* item) const { return items_.indexOf(item); }

    iterator begin() { return iterator(items_.slots().data()); }
    iterator end() { return iterator(items_.slots().data() + size()); }
    const_iterator begin() const { return const_iterator(items_.slots().data()); }
    const_iterator end() const { return const_iterator(items_.slots().data() + size()); }

    /// Inserts `item`, which is not null, before `index`, from 0 to the size.
    T& insert(int index, std::unique_ptr<T> item) {
        if (!items_.insertSlot(index, item.get()))
            throw std::bad_alloc();
        return *item.release();
    }

    /// Appends `item`, which is not null.
    T& add(std::unique_ptr<T> item) { return insert(size(), std::move(item)); }

    /// Appends a new `T`, or a new object of a class derived from it.
    template <typename Item = T, typename... Args>
    Item& emplace(Args&&... args) {
        return static_cast<Item&>(add(std::make_unique<Item>(std::forward<Args>(args)...)));
    }

    /// Removes an item and hands it to the caller; null when there is none. Later items move down.
    std::unique_ptr<T> takeAt(int index) {
        std::unique_ptr<T> item(items_.take(index));
        items_.removeSlot(index);
        return item;
    }

    void removeAt(int index) { takeAt(index); }
    void clear() { deleteVectorItems(items_); }

private:
    BVector<T> items_;
};

}  // namespace lumvex
