#include <algorithm>

#include "xmldoc/element.h"
#include "xmldoc/header.h"

namespace lumvex {
namespace {

// The nominal sizes of the records, apart from their text.
constexpr std::size_t kElementBytes = 112;
constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kAttributeBytes = 16;
constexpr std::size_t kContentBytes = 12;
constexpr std::size_t kSlotBytes = 4;

std::size_t sizeOf(const CDomAttribute& attribute) {
    return kAttributeBytes + attribute.getName(DomForm::Stored).size() + attribute.getValue(DomForm::Stored).size();
}

std::size_t sizeOf(const DomContent& content) {
    return kContentBytes + content.storedText().size();
}

template <typename List>
std::size_t sizeOfList(const List& list) {
    std::size_t size = kSlotBytes * static_cast<std::size_t>(list.capacity());
    for (const auto& node : list)
        size += sizeOf(node);
    return size;
}

bool same(const CDomAttribute& a, const CDomAttribute& b) {
    return a.getName(DomForm::Stored) == b.getName(DomForm::Stored) &&
           a.getValue(DomForm::Stored) == b.getValue(DomForm::Stored);
}

bool same(const DomContent& a, const DomContent& b) {
    return a.storedText() == b.storedText();
}

template <typename List>
bool sameNodes(const List& a, const List& b) {
    return std::ranges::equal(a, b, [](const auto& left, const auto& right) { return same(left, right); });
}

}  // namespace

bool CDomHeader::differs(const CDomHeader& other) const {
    return declaration_ != other.declaration_ || !sameNodes(comments_, other.comments_);
}

std::size_t CDomHeader::estimateSize() const {
    return kHeaderBytes + declaration_.size() + sizeOfList(comments_);
}

bool CDomElement::differs(const CDomElement& other) const {
    const auto sameChild = [](const Child& a, const Child& b) {
        return !a.element() || !b.element() || !a.element()->differs(*b.element());
    };
    return name_ != other.name_ || !sameNodes(attributes_, other.attributes_) ||
           !sameNodes(comments_, other.comments_) || !sameNodes(cdataSections_, other.cdataSections_) ||
           !sameNodes(texts_, other.texts_) || !std::ranges::equal(children_, other.children_, sameChild);
}

bool CDomElement::isValid() const {
    const auto ownedHere = [this](const DomNode& node) { return node.getOwner() == this; };
    const auto validChild = [this](const Child& child) {
        return (child.borrowed || (child.owned && child.owned->parent_ == this)) && child.element()->isValid();
    };
    return std::ranges::all_of(attributes_, ownedHere) && std::ranges::all_of(texts_, ownedHere) &&
           std::ranges::all_of(comments_, ownedHere) && std::ranges::all_of(children_, validChild);
}

std::size_t CDomElement::estimateSize() const {
    std::size_t size = kElementBytes + name_.size() + sizeOfList(attributes_) + sizeOfList(texts_) +
                       sizeOfList(comments_) + sizeOfList(cdataSections_) +
                       kSlotBytes * static_cast<std::size_t>(children_.capacity());
    for (const CDomElement* child : children())
        size += child->estimateSize();
    return size;
}

}  // namespace lumvex
