#pragma once

#include <QHash>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/owning_list.h"

namespace lumvex {

/// Hashes the fields of a record for its `qHash` overload: `return hashFields(font.name, font.size, font.bold);`
/// A field is an enumeration or has a `qHash` overload itself.
template <typename... Fields>
uint hashFields(const Fields&... fields) {
    using ::qHash;
    constexpr uint kOddMultiplier = 0x9e3779b1;
    uint hash = 0;
    const auto mix = [&hash]<typename Field>(const Field& field) {
        if constexpr (std::is_enum_v<Field>)
            hash = (hash + static_cast<uint>(field)) * kOddMultiplier;
        else
            hash = (hash + qHash(field)) * kOddMultiplier;
    };
    (mix(fields), ...);
    return hash;
}

/// Distinct values in the order in which they first came. Indexes and addresses hold until the pool is cleared.
/// `T` has `operator==` and a `qHash` overload.
template <typename T>
class Pool {
public:
    using value_type = T;
    using const_iterator = typename OwningList<T>::const_iterator;

    /// The index of the value equal to `value`, which is added when there is none.
    int findOrAdd(const T& value) { return findOrAddValue(value); }
    int findOrAdd(T&& value) { return findOrAddValue(std::move(value)); }

    /// The index of the first value equal to `value`, or -1.
    int find(const T& value) const { return find(value, hashFields(value)); }

    /// Appends `value` even when an equal one is there, and gives its index. Look-ups keep finding the earlier one.
    int add(T value) {
        const uint hash = hashFields(value);
        if (find(value, hash) < 0)
            index_.emplace(hash, size());
        values_.emplace(std::move(value));
        return size() - 1;
    }

    int size() const { return values_.size(); }
    bool isEmpty() const { return values_.isEmpty(); }

    /// Null when there is no such value.
    const T* getAt(int index) const { return values_.getAt(index); }
    /// The value must exist.
    const T& operator[](int index) const { return values_[index]; }

    const_iterator begin() const { return values_.begin(); }
    const_iterator end() const { return values_.end(); }

    void clear() {
        index_.clear();
        values_.clear();
    }

private:
    int find(const T& value, uint hash) const {
        for (auto [entry, last] = index_.equal_range(hash); entry != last; ++entry) {
            if (values_[entry->second] == value)
                return entry->second;
        }
        return -1;
    }

    template <typename Value>
    int findOrAddValue(Value&& value) {
        const uint hash = hashFields(value);
        if (const int index = find(value, hash); index >= 0)
            return index;
        values_.emplace(std::forward<Value>(value));
        return index_.emplace(hash, size() - 1)->second;
    }

    OwningList<T> values_;
    std::unordered_multimap<uint, int> index_;
};

}  // namespace lumvex
