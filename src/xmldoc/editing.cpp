#include "base/byte_strings.h"
#include "xmldoc/element.h"

namespace lumvex {
namespace {

template <typename Node>
bool nameComesFirst(const Node& a, const Node& b) {
    return strCmpNoCase(a.getName(), b.getName()) < 0;
}

void addCopy(CDomElement& element, const CDomAttribute& attribute) {
    element.addAttribute(attribute.getName(DomForm::Stored), attribute.getValue(DomForm::Stored), DomForm::Stored);
}

bool addCopy(CDomElement& element, CDomElement& child) {
    std::unique_ptr<CDomElement> copy = child.duplicate();
    if (!copy)
        return false;
    element.addChild(std::move(copy));
    return true;
}

}  // namespace

std::unique_ptr<CDomElement> CDomElement::duplicate(CDomElement* parent) {
    if (!loadSwappedChildren())
        return nullptr;
    auto copy = std::make_unique<CDomElement>("", DomElementOptions{.parent = parent});
    copy->name_ = name_;
    for (const CDomAttribute& attribute : attributes_)
        addCopy(*copy, attribute);
    for (const CDomText& text : texts_)
        copy->addText(text.storedText(), text.getPosition(), DomForm::Stored);
    for (const CDomComment& comment : comments_)
        copy->addComment(comment.getText(), comment.getPosition());
    for (const CDomCData& section : cdataSections_)
        copy->addCData(section.getText(), section.getPosition());
    for (CDomElement* child : children()) {
        if (!addCopy(*copy, *child))
            return nullptr;
    }
    return copy;
}

bool CDomElement::merge(CDomElement& other, bool overwrite) {
    if (!loadSwappedChildren() || !other.loadSwappedChildren())
        return false;
    for (const CDomAttribute& theirs : other.attributes_) {
        CDomAttribute* ours = findAttribute(theirs.getName());
        if (!ours)
            addCopy(*this, theirs);
        else if (overwrite)
            ours->setValue(theirs.getValue(DomForm::Stored), DomForm::Stored);
    }
    for (CDomElement* theirs : other.children()) {
        CDomElement* ours = findChild(theirs->getName());
        if (!(ours ? ours->merge(*theirs, overwrite) : addCopy(*this, *theirs)))
            return false;
    }
    return true;
}

void CDomElement::sortChildren(const std::function<bool(const CDomElement&, const CDomElement&)>& less) {
    children_.sort([&](const Child& a, const Child& b) {
        if (!a.element() || !b.element())
            return a.element() != nullptr;
        return less ? less(*a.element(), *b.element()) : nameComesFirst(*a.element(), *b.element());
    });
}

void CDomElement::sortAttributes(const std::function<bool(const CDomAttribute&, const CDomAttribute&)>& less) {
    attributes_.sort(less ? less : nameComesFirst<CDomAttribute>);
}

int CDomElement::removeFlaggedChildren(bool oneLevelDown) {
    int removed = children_.removeIf(
        [](const Child& child) { return child.element() && isFlaggedForRemoval(child.element()->getRemovalFlag()); });
    if (oneLevelDown) {
        for (CDomElement* child : children())
            removed += child->removeFlaggedChildren(false);
    }
    return removed;
}

int CDomElement::removeFlaggedAttributes(bool oneLevelDown) {
    int removed = attributes_.removeIf(
        [](const CDomAttribute& attribute) { return isFlaggedForRemoval(attribute.getRemovalFlag()); });
    if (oneLevelDown) {
        for (CDomElement* child : children())
            removed += child->removeFlaggedAttributes(false);
    }
    return removed;
}

void CDomElement::compact() {
    forEachElement([](CDomElement& element) {
        element.children_.compact();
        element.attributes_.compact();
        element.comments_.compact();
    });
}

}  // namespace lumvex
