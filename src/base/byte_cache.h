#pragma once

#include <QByteArray>
#include <algorithm>
#include <deque>

namespace lumvex {

/// Remembers what a costly step made of the last few inputs, for pages that repeat each other.
class ByteCache {
public:
    /// Null when `input` is not remembered. The result holds until the next call.
    const QByteArray* find(const QByteArray& input) {
        const auto found = std::ranges::find(entries_, input, &Entry::input);
        if (found == entries_.end())
            return nullptr;
        std::rotate(entries_.begin(), found, found + 1);
        return &entries_.front().output;
    }

    /// Forgets the entry that has been unused for longest when the cache is full.
    void insert(const QByteArray& input, const QByteArray& output) {
        entries_.push_front({input, output});
        entries_.resize(std::min(entries_.size(), kCapacity));
    }

private:
    static constexpr std::size_t kCapacity = 8;

    struct Entry {
        QByteArray input;
        QByteArray output;
    };
    std::deque<Entry> entries_;  ///< the last one used first
};

}  // namespace lumvex
