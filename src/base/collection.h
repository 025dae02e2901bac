#pragma once

#include "base/memory.h"
#include "base/object.h"

namespace lumvex {

/// The base of the containers of item pointers. A derived class decides how items are copied, released and ordered.
///
/// A class that overrides `deleteItem` calls `removeAll` in its own destructor, while the override is still in force.
class BCollection : public OgBase {
public:
    virtual ~BCollection() = default;

    virtual int getItemCount() const = 0;
    /// Releases every item through `deleteItem` and empties the container.
    virtual void removeAll() = 0;

    /// Whether items are `memAlloc` blocks that the container frees. Off at first, and never copied.
    bool ownsItems() const { return ownsItems_; }
    void setOwnsItems(bool owns) { ownsItems_ = owns; }

protected:
    BCollection() = default;
    BCollection(const BCollection&) : OgBase() {}
    BCollection& operator=(const BCollection&) { return *this; }

    /// What to store for `item`.
    virtual void* newItem(void* item) { return item; }

    virtual void deleteItem(void* item) {
        if (ownsItems_)
            memFree(item);
    }

    /// Zero for equal items. A container that sorts overrides this with a three-way comparison.
    virtual int compareItems(const void* a, const void* b) const { return a == b ? 0 : 1; }

private:
    bool ownsItems_ = false;
};

}  // namespace lumvex
