#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

#include "base/memory.h"
#include "base/object.h"

namespace lumvex {

/// The buffer that copies of an array share.
struct BArrayData {
    MemBlock<char> bytes;
    std::size_t length = 0;
    std::size_t capacity = 0;
};

/// A growable array of bytes whose copies share one buffer.
///
/// Sharing is not copy-on-write: a store or a change of size shows through every copy. Only the operations that replace
/// the whole buffer (`assign`, `attach`, `adopt`, `copy`, `detach` and `setSize(0)`) first part an array from the rest.
/// An operation that cannot allocate gives false and leaves the array as it was.
class BGArray : public OgBase {
public:
    static constexpr std::size_t kSpareBytes = 100;  ///< Room reserved beyond the length at every growth.

    BGArray() = default;
    /// `size` zero bytes; none when it is negative.
    explicit BGArray(int size);
    BGArray(const BGArray&) = default;
    BGArray& operator=(const BGArray&) = default;

    /// May be null when the array is empty.
    char* getData() { return data_->bytes.get(); }
    const char* getData() const { return data_->bytes.get(); }
    std::size_t getDataSize() const { return data_->length; }
    std::size_t capacity() const { return data_->capacity; }
    char* ptrAt(std::size_t offset) { return getData() + offset; }
    std::string_view view() const { return {getData(), getDataSize()}; }

    /// Fresh room is zero. Shrinking keeps the block, so growing again within it shows the old bytes.
    bool setSize(std::size_t size);
    /// Makes room for `size` bytes without changing the length.
    bool reserve(std::size_t size);
    /// Resizes the shared buffer and copies `bytes`, which must lie outside it, into it.
    bool setData(std::string_view bytes);

    /// Makes the array an unshared copy of `bytes`.
    bool assign(std::string_view bytes);
    bool copy(const BGArray& other);
    bool detach() { return copy(*this); }

    /// Makes the first `size` bytes of `block` the array's own.
    void attach(MemBlock<char> block, std::size_t size);
    BGArray& adopt(MemBlock<char> block, std::size_t size);
    /// Hands the bytes to the caller if they are exactly `block` and `size`; otherwise gives null.
    MemBlock<char> forget(const char* block, std::size_t size);

    bool operator==(const BGArray& other) const { return view() == other.view(); }

protected:
    // These see the bytes as a row of elements, each as long as `element`.
    int find(std::string_view element, int start) const;
    int count(std::string_view element) const;
    bool fill(std::string_view element, int count);
    bool setAtGrow(int index, std::string_view element);

private:
    bool isShared() const { return data_.use_count() > 1; }

    std::shared_ptr<BArrayData> data_ = std::make_shared<BArrayData>();
};

/// An array of plain values, shared between its copies as `BGArray` describes. It never owns what they point to, and
/// compares them byte by byte.
template <typename T>
class BArray : public BGArray {
    static_assert(std::is_trivially_copyable_v<T>, "the elements are moved as bytes");

public:
    BArray() = default;
    /// `count` zeroed elements.
    explicit BArray(int count) { setSize(count); }

    int getSize() const { return static_cast<int>(getDataSize() / sizeof(T)); }
    bool isEmpty() const { return getSize() == 0; }
    bool setSize(int count) { return BGArray::setSize(static_cast<std::size_t>(std::max(count, 0)) * sizeof(T)); }

    T* begin() { return reinterpret_cast<T*>(getData()); }
    T* end() { return begin() + getSize(); }
    const T* begin() const { return reinterpret_cast<const T*>(getData()); }
    const T* end() const { return begin() + getSize(); }

    /// The index is not checked.
    const T& getAt(int index) const { return begin()[index]; }
    T& elementAt(int index) { return begin()[index]; }
    const T& operator[](int index) const { return getAt(index); }
    T& operator[](int index) { return elementAt(index); }

    /// False when there is no such element.
    bool setAt(int index, T value) {
        if (index < 0 || index >= getSize())
            return false;
        elementAt(index) = value;
        return true;
    }

    bool setAtGrow(int index, T value) { return BGArray::setAtGrow(index, bytesOf(value)); }

    /// Appends `value` and gives its index, or -1 when the array cannot grow.
    int add(T value) {
        const int index = getSize();
        return setAtGrow(index, value) ? index : -1;
    }

    /// Inserts before `index`, which may be the size.
    bool insertAt(int index, T value) {
        if (index < 0 || index > getSize() || add(value) < 0)
            return false;
        std::rotate(begin() + index, end() - 1, end());
        return true;
    }

    /// False, with nothing removed, unless all `count` elements exist.
    bool removeAt(int index, int count = 1) {
        if (index < 0 || count < 0 || count > getSize() - index)
            return false;
        std::copy(begin() + index + count, end(), begin() + index);
        return setSize(getSize() - count);
    }

    /// Resizes to `count` elements, unless that is negative, and sets every element to `value`.
    bool fill(T value, int count = -1) { return BGArray::fill(bytesOf(value), count); }
    /// The first index from `start` on that holds `value`, or -1.
    int find(const T& value, int start = 0) const { return BGArray::find(bytesOf(value), start); }
    int count(const T& value) const { return BGArray::count(bytesOf(value)); }

private:
    static std::string_view bytesOf(const T& value) { return {reinterpret_cast<const char*>(&value), sizeof(T)}; }
};

using BCharArray = BArray<char>;

}  // namespace lumvex
