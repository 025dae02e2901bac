/*
 * Builds a tree of elements and streams it to the output through one text buffer. Attaching an
 * output comes first for each part, since it resets the buffer and the failure flag; saving comes
 * last. A flush moves finished elements from the tree into the buffer, and they then join a spare
 * list that new elements are taken from.
 */
#include "ooxml/xml_document.h"

#include <utility>

#include "base/data_stream.h"

namespace lumvex {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

}  // namespace

void COgXmlDocument::attachOutput(CDataStream& output) {
    output_ = &output;
    buffer_ = kDeclaration;
    writeFailed_ = false;
}

COgXmlElement& COgXmlDocument::createRootElement(std::string_view name, XmlAttributes attributes) {
    freeTree();
    root_ = &createElement(name);
    return root_->addAttributes(attributes);
}

COgXmlElement& COgXmlDocument::createElement(std::string_view name, bool empty) {
    // A deque leaves its elements in place as it grows at the end, so references handed out
    // earlier stay valid.
    COgXmlElement& element = spare_ ? *std::exchange(spare_, spare_->next_) : elements_.emplace_back(*this);
    element.reset(name, empty);
    return element;
}

COgXmlElement& COgXmlDocument::addChildElement(COgXmlElement& parent, std::string_view name, bool empty) {
    COgXmlElement& child = createElement(name, empty);
    parent.appendChild(child);
    return child;
}

void COgXmlDocument::flushElement(COgXmlElement& element, bool close) {
    bufferUpTo(element);
    bufferChildrenBefore(element, nullptr);
    // Earlier siblings are gone by now, so this writes what is left of `element`, up to its end
    // tag, and recycles it.
    if (close && element.parent_)
        bufferChildrenBefore(*element.parent_, element.next_);
    writeBuffer();
}

bool COgXmlDocument::save() {
    if (root_)
        root_->writeElement(buffer_);
    writeBuffer();
    freeTree();
    return !writeFailed_;
}

void COgXmlDocument::freeTree() {
    if (root_)
        recycle(*std::exchange(root_, nullptr));
}

/// Buffers everything that precedes the content of `element`.
void COgXmlDocument::bufferUpTo(COgXmlElement& element) {
    if (element.parent_) {
        // Recursing first makes the start tags come out from the root inwards.
        bufferUpTo(*element.parent_);
        bufferChildrenBefore(*element.parent_, &element);
    }
    element.writeStartTag(buffer_);
    element.opened_ = true;
}

void COgXmlDocument::bufferChildrenBefore(COgXmlElement& parent, const COgXmlElement* stop) {
    while (parent.firstChild_ != stop) {
        COgXmlElement& child = *std::exchange(parent.firstChild_, parent.firstChild_->next_);
        child.writeElement(buffer_);
        recycle(child);
    }
}

void COgXmlDocument::writeBuffer() {
    // After one failure nothing more is written, but the buffer is still cleared and cannot pile
    // up.
    writeFailed_ = writeFailed_ || !output_ || output_->write(buffer_) != buffer_.size();
    buffer_.clear();
}

void COgXmlDocument::recycle(COgXmlElement& element) {
    while (element.firstChild_)
        recycle(*std::exchange(element.firstChild_, element.firstChild_->next_));
    // This overwrites the sibling link, so callers step past the element before they recycle it.
    element.next_ = std::exchange(spare_, &element);
}

}  // namespace lumvex
