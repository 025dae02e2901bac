#pragma once

#include <memory>
#include <vector>

#include "base/collection.h"

namespace lumvex {

class BGListIterator;
class BGVector;

struct BGListNode {
    void* item = nullptr;
    BGListNode* prev = nullptr;
    std::unique_ptr<BGListNode> next{};
};

/// A doubly linked list of item pointers with a cursor, which makes a walk by index cheap.
///
/// Inserting, finding and reading by index put the cursor on that node; a failed search or a step off the end clears
/// it. Operations named "remove" release the item through `deleteItem`; those named "take" hand it to the caller.
/// Where there is no such node, the result is null, false or -1.
class BGList : public BCollection {
public:
    BGList() = default;
    BGList(const BGList& other);
    /// Leaves the cursor on the head.
    BGList& operator=(const BGList& other);
    ~BGList() override;

    bool operator==(const BGList& other) const;

    int getItemCount() const override { return count_; }
    /// -1 without a cursor.
    int cursorIndex() const { return cursorIndex_; }

    void addHead(void* item) { insertAt(0, item); }
    void addTail(void* item) { insertAt(count_, item); }
    /// `index` may be the count.
    bool insertAt(int index, void* item);
    /// Inserts before the first item that does not compare below `item`.
    bool insertSorted(void* item);
    void moveToHead(BGListNode& node);

    BGListNode* nodeAt(int index);
    void* first();
    void* last();
    void* next();
    void* prev();

    /// Searches for this very pointer, from the head or from the cursor.
    int indexOf(const void* item, bool fromHead = true);
    /// Searches for an item that compares equal.
    int find(const void* item, bool fromHead = true);
    int countOf(const void* item) const;
    int countEqual(const void* item) const;

    /// Takes the cursor's node out. The cursor, and every iterator on that node, moves to the next node, or from the
    /// tail to the previous one.
    std::unique_ptr<BGListNode> unlinkCursor();
    /// `node` is one of this list's. The cursor goes to the head.
    bool removeNode(BGListNode& node);
    void* takeNode(BGListNode& node);
    /// With a null item, these two remove the cursor's node.
    bool removeEqual(const void* item) { return (!item || find(item) >= 0) && removeCursor(); }
    bool removePtr(const void* item) { return (!item || indexOf(item) >= 0) && removeCursor(); }
    bool removeAt(int index) { return nodeAt(index) && removeCursor(); }
    void removeAll() override;
    void* takeCursor();
    void* takeAt(int index) { return nodeAt(index) ? takeCursor() : nullptr; }
    void* takeHead() { return takeAt(0); }
    void* takeTail() { return takeAt(count_ - 1); }

    /// Orders the items by `compareItems`. The nodes, the cursor and the iterators stay where they are.
    void sort();
    void copyToVector(BGVector& vector) const;

private:
    friend class BGListIterator;

    std::vector<void*> items() const;
    /// Moves the cursor, clearing it for a null node, and gives the item there.
    void* setCursor(BGListNode* node, int index);
    template <typename Predicate>
    int search(bool fromHead, Predicate matches);
    bool removeCursor();
    /// Links `node` in before `successor`; null stands for the end.
    BGListNode* link(std::unique_ptr<BGListNode> node, BGListNode* successor);
    std::unique_ptr<BGListNode> unlink(BGListNode& node);

    std::unique_ptr<BGListNode> head_;
    BGListNode* tail_ = nullptr;
    BGListNode* cursor_ = nullptr;
    int cursorIndex_ = -1;
    int count_ = 0;
    std::vector<BGListIterator*> iterators_;
};

/// A place in a list that survives the removal of its node, and of the list itself. Each move gives the item at the
/// new place, or null once it has left the list.
class BGListIterator : public OgBase {
public:
    /// Starts at the head.
    explicit BGListIterator(BGList& list) { attach(&list, list.head_.get()); }
    BGListIterator(const BGListIterator& other) : OgBase() { attach(other.list_, other.current_); }
    BGListIterator& operator=(const BGListIterator& other);
    ~BGListIterator() { attach(nullptr, nullptr); }

    void* current() const { return current_ ? current_->item : nullptr; }
    void* first();
    void* last();
    void* next() { return advance(1); }
    void* prev() { return back(1); }
    void* advance(int steps);
    void* back(int steps);
    /// Gives the current item, then steps to the next.
    void* nextAfter();

private:
    friend class BGList;

    void attach(BGList* list, BGListNode* node);

    BGList* list_ = nullptr;
    BGListNode* current_ = nullptr;
};

}  // namespace lumvex
