/*
 * Implements the list and its iterators. Each node is owned by the `next` of the one before it, or
 * by `head_`, while `prev`, `tail_` and the cursor only point. All changes to the chain go through
 * `link` and `unlink`, which keep the links and the count right but leave the cursor and the
 * iterators to their callers. Iterators register with their list, so that a removal can move them
 * on and the destructor can detach them.
 */
#include "base/list.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/vector.h"

namespace lumvex {

BGList::BGList(const BGList& other) : BCollection(other) {
    for (void* item : other.items())
        addTail(item);
}

BGList& BGList::operator=(const BGList& other) {
    if (this != &other) {
        removeAll();
        for (void* item : other.items())
            addTail(item);
    }
    first();
    return *this;
}

BGList::~BGList() {
    BGList::removeAll();
    // An iterator that outlives the list would otherwise try to deregister from it later.
    for (BGListIterator* iterator : iterators_)
        iterator->list_ = nullptr;
}

bool BGList::operator==(const BGList& other) const {
    return std::ranges::equal(items(), other.items(), [this](void* a, void* b) { return compareItems(a, b) == 0; });
}

bool BGList::insertAt(int index, void* item) {
    // Appending needs no walk. For any other index a null successor means that it is out of range.
    BGListNode* const successor = index == count_ ? nullptr : nodeAt(index);
    if (!successor && index != count_)
        return false;
    setCursor(link(std::make_unique<BGListNode>(BGListNode{.item = newItem(item)}), successor), index);
    return true;
}

bool BGList::insertSorted(void* item) {
    // The search stops at the first equal item, so a duplicate goes in front of its equals. With
    // no match the item goes to the end.
    const int index = search(true, [&](const void* stored) { return compareItems(stored, item) >= 0; });
    return insertAt(index < 0 ? count_ : index, item);
}

// The node itself moves, so iterators on it stay on it.
void BGList::moveToHead(BGListNode& node) {
    if (&node == head_.get())
        return;
    // As `node` is not the head, unlinking it leaves the head in place, and the two arguments may
    // be evaluated in either order.
    setCursor(link(unlink(node), head_.get()), 0);
}

BGListNode* BGList::nodeAt(int index) {
    if (!cursor_)
        first();
    if (index < 0 || index >= count_)
        return nullptr;

    // Starts from the head, the tail or the cursor, whichever is nearest. With 10 items and the
    // cursor at 4, index 8 is one step from the tail but four from the cursor, so the walk starts
    // at the tail.
    const int toTail = count_ - 1 - index;
    const int toCursor = std::abs(index - cursorIndex_);
    if (index < toCursor && index <= toTail)
        first();
    else if (toTail < toCursor)
        last();
    while (cursorIndex_ < index)
        next();
    while (cursorIndex_ > index)
        prev();
    return cursor_;
}

void* BGList::first() {
    return setCursor(head_.get(), 0);
}

void* BGList::last() {
    return setCursor(tail_, count_ - 1);
}

void* BGList::next() {
    return cursor_ ? setCursor(cursor_->next.get(), cursorIndex_ + 1) : nullptr;
}

void* BGList::prev() {
    return cursor_ ? setCursor(cursor_->prev, cursorIndex_ - 1) : nullptr;
}

int BGList::indexOf(const void* item, bool fromHead) {
    return search(fromHead, [&](const void* stored) { return stored == item; });
}

int BGList::find(const void* item, bool fromHead) {
    // From the cursor, the search includes the cursor's own item; to find the following match,
    // step on first.
    return search(fromHead, [&](const void* stored) { return compareItems(stored, item) == 0; });
}

int BGList::countOf(const void* item) const {
    return static_cast<int>(std::ranges::count(items(), item));
}

int BGList::countEqual(const void* item) const {
    const auto isEqual = [&](const void* stored) { return compareItems(stored, item) == 0; };
    return static_cast<int>(std::ranges::count_if(items(), isEqual));
}

std::unique_ptr<BGListNode> BGList::unlinkCursor() {
    BGListNode* const node = cursor_;
    if (!node)
        return nullptr;
    // The next node inherits the index of the one taken out, so `cursorIndex_` stays. At the tail,
    // prev() lowers it, or clears the cursor when this was the only node.
    if (node->next)
        cursor_ = node->next.get();
    else
        prev();
    // Must come before the node is handed out, or these iterators would point to a node that may
    // be freed.
    for (BGListIterator* iterator : iterators_) {
        if (iterator->current_ == node)
            iterator->current_ = cursor_;
    }
    return unlink(*node);
}

bool BGList::removeNode(BGListNode& node) {
    deleteItem(takeNode(node));
    return true;
}

void* BGList::takeNode(BGListNode& node) {
    cursor_ = &node;
    void* const item = takeCursor();
    // `cursor_` was set above without its index, so the index is stale until this call.
    first();
    return item;
}

void BGList::removeAll() {
    for (BGListIterator* iterator : iterators_)
        iterator->current_ = nullptr;
    setCursor(nullptr, -1);
    // Nodes go one at a time; dropping `head_` at once would destroy the chain recursively, too
    // deep for a long list.
    while (head_)
        deleteItem(unlink(*head_)->item);
}

void* BGList::takeCursor() {
    return cursor_ ? unlinkCursor()->item : nullptr;
}

void BGList::sort() {
    std::vector<void*> sorted = items();
    // Only the items change places between nodes: after c, a, b is sorted, an iterator on the
    // first node gives a instead of c. Equal items keep their order.
    std::ranges::stable_sort(sorted, [this](void* a, void* b) { return compareItems(a, b) < 0; });
    BGListNode* node = head_.get();
    for (void* item : sorted)
        std::exchange(node, node->next.get())->item = item;
}

void BGList::copyToVector(BGVector& vector) const {
    vector.removeAll();
    if (!vector.setSize(count_))
        return;
    int index = 0;
    for (void* item : items())
        vector.setAt(index++, item);
}

// Walks the nodes directly, so the cursor stays where it is.
std::vector<void*> BGList::items() const {
    std::vector<void*> all;
    for (const BGListNode* node = head_.get(); node; node = node->next.get())
        all.push_back(node->item);
    return all;
}

void* BGList::setCursor(BGListNode* node, int index) {
    cursor_ = node;
    // Keeps the rule that the index is -1 exactly when there is no cursor.
    cursorIndex_ = node ? index : -1;
    return node ? node->item : nullptr;
}

template <typename Predicate>
int BGList::search(bool fromHead, Predicate matches) {
    if (fromHead)
        first();
    while (cursor_ && !matches(cursor_->item))
        next();
    return cursorIndex_;
}

bool BGList::removeCursor() {
    if (!cursor_)
        return false;
    deleteItem(takeCursor());
    return true;
}

BGListNode* BGList::link(std::unique_ptr<BGListNode> node, BGListNode* successor) {
    // Putting B between A and C sets C's `prev` to B and B's to A. `holder` is then A's `next`,
    // which gives C over to B and takes B.
    node->prev = std::exchange(successor ? successor->prev : tail_, node.get());
    std::unique_ptr<BGListNode>& holder = node->prev ? node->prev->next : head_;
    node->next = std::move(holder);
    holder = std::move(node);
    ++count_;
    return holder.get();
}

std::unique_ptr<BGListNode> BGList::unlink(BGListNode& node) {
    // Must be found before `node.prev` is cleared in the next statement.
    std::unique_ptr<BGListNode>& holder = node.prev ? node.prev->next : head_;
    (node.next ? node.next->prev : tail_) = std::exchange(node.prev, nullptr);
    --count_;
    return std::exchange(holder, std::move(node.next));
}

BGListIterator& BGListIterator::operator=(const BGListIterator& other) {
    // The arguments are passed by value, so assigning an iterator to itself works too.
    attach(other.list_, other.current_);
    return *this;
}

void* BGListIterator::first() {
    current_ = list_ ? list_->head_.get() : nullptr;
    return current();
}

void* BGListIterator::last() {
    current_ = list_ ? list_->tail_ : nullptr;
    return current();
}

void* BGListIterator::advance(int steps) {
    // Once off either end the iterator stays there, whatever the steps, until first(), last() or
    // an assignment. A negative count moves nothing.
    for (; current_ && steps > 0; --steps)
        current_ = current_->next.get();
    return current();
}

void* BGListIterator::back(int steps) {
    for (; current_ && steps > 0; --steps)
        current_ = current_->prev;
    return current();
}

void* BGListIterator::nextAfter() {
    // Steps on before the caller sees the item, so a loop may remove that item at once.
    void* const item = current();
    next();
    return item;
}

void BGListIterator::attach(BGList* list, BGListNode* node) {
    // Deregistering comes first: attaching to the same list again would otherwise erase the new
    // entry as well.
    if (list_)
        std::erase(list_->iterators_, this);
    if (list)
        list->iterators_.push_back(this);
    list_ = list;
    current_ = node;
}

}  // namespace lumvex
