#include "xmldoc/element.h"

#include <algorithm>
#include <utility>

namespace lumvex {
namespace {

template <typename List, typename Node>
Node& adopt(CDomElement& owner, List& list, std::unique_ptr<Node> node) {
    node->setOwner(&owner);
    return list.add(std::move(node));
}

}  // namespace

CDomElement::CDomElement(std::string_view startTag, const DomElementOptions& options)
    : parent_(options.parent), traits_{.removalFlag = options.removalFlag, .raw = options.raw} {
    if (options.raw)
        name_ = startTag;
    else
        parseStartTag(startTag);
}

void CDomElement::setFormat(CDomFormat format) {
    format.indentCount = std::clamp(format.indentCount, 0, CDomFormat::kMaxIndentCount);
    forEachElement([&](CDomElement& element) { element.traits_.format = format; });
}

void CDomElement::forEachElement(const std::function<void(CDomElement&)>& visit) {
    visit(*this);
    for (CDomElement* child : children())
        child->forEachElement(visit);
}

void CDomElement::forEachContent(const std::function<void(DomContent&)>& visit) {
    std::ranges::for_each(texts_, visit);
    std::ranges::for_each(comments_, visit);
    std::ranges::for_each(cdataSections_, visit);
}

CDomElement* CDomElement::childAt(int index) const {
    const Child* child = children_.getAt(index);
    return child ? child->element() : nullptr;
}

std::vector<CDomElement*> CDomElement::children() const {
    std::vector<CDomElement*> elements;
    for (const Child& child : children_) {
        if (child.element())
            elements.push_back(child.element());
    }
    return elements;
}

int CDomElement::indexOfChild(const CDomElement* child) const {
    return child ? children_.findIf([&](const Child& slot) { return slot.element() == child; }) : -1;
}

int CDomElement::findChildIndex(std::string_view name) const {
    return children_.findIf([&](const Child& slot) { return slot.element() && slot.element()->getName() == name; });
}

CDomElement& CDomElement::findOrAddChild(std::string_view name, std::string_view startTag, int removalFlag) {
    if (CDomElement* found = findChild(name))
        return *found;
    CDomElement& added = addChildByName(startTag.empty() ? name : startTag);
    added.setRemovalFlag(removalFlag);
    return added;
}

CDomElement& CDomElement::insertChild(int index, std::unique_ptr<CDomElement> child) {
    child->parent_ = this;
    return *children_.insert(index, std::make_unique<Child>(Child{.owned = std::move(child)})).owned;
}

CDomElement* CDomElement::moveChild(int from, int to) {
    if (!children_.getAt(from) || !children_.getAt(to))
        return nullptr;
    return children_.insert(to, children_.takeAt(from)).element();
}

std::unique_ptr<CDomElement> CDomElement::detachChild(int index) {
    if (!swapInChild(index))
        return nullptr;
    std::unique_ptr<CDomElement> child = std::move(children_.takeAt(index)->owned);
    if (child)
        child->parent_ = nullptr;
    return child;
}

int CDomElement::addBorrowedChild(CDomElement& child, int index) {
    const bool appended = !children_.getAt(index);
    children_.insert(index, std::make_unique<Child>(Child{.borrowed = &child}));
    return appended ? childCount() : index;
}

bool CDomElement::holdsBorrowed() const {
    return std::ranges::any_of(
        children_, [](const Child& child) { return child.borrowed || (child.owned && child.owned->holdsBorrowed()); });
}

int CDomElement::removeBorrowedChildren() {
    return children_.removeIf([](const Child& child) { return child.borrowed != nullptr; });
}

int CDomElement::findAttributeIndex(std::string_view name) const {
    return attributes_.findIf([&](const CDomAttribute& attribute) { return attribute.getName() == name; });
}

CDomAttribute& CDomElement::findOrAddAttribute(std::string_view name, std::string_view value, int removalFlag) {
    if (CDomAttribute* found = findAttribute(name))
        return *found;
    CDomAttribute& added = addAttribute(name, value);
    added.setRemovalFlag(removalFlag);
    return added;
}

CDomAttribute& CDomElement::addAttribute(std::string_view name, std::string_view value, DomForm form) {
    return appendAttribute(std::make_unique<CDomAttribute>(name, value, form));
}

CDomAttribute& CDomElement::appendAttribute(std::unique_ptr<CDomAttribute> attribute) {
    return adopt(*this, attributes_, std::move(attribute));
}

std::unique_ptr<CDomAttribute> CDomElement::detachAttribute(int index) {
    std::unique_ptr<CDomAttribute> attribute = attributes_.takeAt(index);
    if (attribute)
        attribute->setOwner(nullptr);
    return attribute;
}

CDomText& CDomElement::addText(std::string_view text, int position, DomForm form) {
    return adopt(*this, texts_, std::make_unique<CDomText>(text, position, form));
}

CDomText& CDomElement::appendText(std::unique_ptr<CDomText> text, int position) {
    text->setPosition(position);
    return adopt(*this, texts_, std::move(text));
}

CDomComment& CDomElement::addComment(std::string_view text, int position) {
    return adopt(*this, comments_, std::make_unique<CDomComment>(text, position));
}

CDomCData& CDomElement::addCData(std::string_view text, int position) {
    return adopt(*this, cdataSections_, std::make_unique<CDomCData>(text, position));
}

}  // namespace lumvex
