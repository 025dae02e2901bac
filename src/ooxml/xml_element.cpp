/*
 * Collects an element's tag, attributes and text as finished markup, so that writing is mostly
 * copying strings. Children form a singly linked list and come from the document, which owns them.
 * Values are escaped on the way in, and writing walks the tree recursively, leaving out start tags
 * that a flush has already sent.
 */
#include "ooxml/xml_element.h"

#include "ooxml/xml_document.h"

namespace lumvex {

COgXmlAttNode& COgXmlAttNode::setValue(const XmlValue& value) {
    value_.clear();
    return appendValue(value);
}

COgXmlAttNode& COgXmlAttNode::appendValue(const XmlValue& value) {
    value.appendAsAttribute(value_);
    return *this;
}

COgXmlElement& COgXmlElement::add(std::string_view name, XmlAttributes attributes) {
    return document_.addChildElement(*this, name, false).addAttributes(attributes);
}

COgXmlElement& COgXmlElement::addEmpty(std::string_view name, XmlAttributes attributes) {
    return document_.addChildElement(*this, name, true).addAttributes(attributes);
}

COgXmlElement& COgXmlElement::addTextElements(XmlAttributes namesAndTexts) {
    // An absent text still gives an element, with nothing between its tags.
    for (const auto& [name, text] : namesAndTexts)
        add(name).addText(text);
    return *this;
}

// `firstChild_` decides whether the list is empty. A flush takes children off the front without
// touching `lastChild_`, which may then point to a recycled element.
COgXmlElement& COgXmlElement::appendChild(COgXmlElement& child) {
    Q_ASSERT(&child.document_ == &document_ && !child.parent_);
    child.parent_ = this;
    (firstChild_ ? lastChild_->next_ : firstChild_) = &child;
    lastChild_ = &child;
    return *this;
}

COgXmlElement& COgXmlElement::addAttribute(std::string_view name, const XmlValue& value) {
    if (!value.isAbsent()) {
        tag_ += ' ';
        tag_ += name;
        tag_ += "=\"";
        value.appendAsAttribute(tag_);
        tag_ += '"';
    }
    return *this;
}

COgXmlElement& COgXmlElement::addAttribute(const COgXmlAttNode& attribute) {
    // The value was escaped when it was put together. Passing it as `const char*` keeps it as it
    // stands; as a `std::string` its `&amp;` would become `&amp;amp;`.
    return addAttribute(attribute.name(), attribute.value().c_str());
}

COgXmlElement& COgXmlElement::addAttributes(XmlAttributes attributes) {
    for (const auto& [name, value] : attributes)
        addAttribute(name, value);
    return *this;
}

std::optional<std::string_view> COgXmlElement::findAttributeValue(std::string_view name) const {
    // The rest is a sequence of ` name="value"`, and no value holds a bare quote.
    std::string_view rest = std::string_view(tag_).substr(nameLength_);
    while (!rest.empty()) {
        const std::size_t opening = rest.find('"');
        const std::size_t closing = rest.find('"', opening + 1);
        // With the rest ` w:val="center"`, the quotes are at 7 and 14: the name is the 5
        // characters from 1, the value the 6 from 8.
        if (rest.substr(1, opening - 2) == name)
            return rest.substr(opening + 1, closing - opening - 1);
        rest.remove_prefix(closing + 1);
    }
    return std::nullopt;
}

COgXmlElement& COgXmlElement::addText(const XmlValue& text) {
    text.appendAsText(text_);
    return *this;
}

COgXmlElement& COgXmlElement::appendRawText(std::string_view markup) {
    if (text_.empty())
        return addText(markup);
    text_ += markup;
    return *this;
}

COgXmlElement& COgXmlElement::repeat(std::size_t count) {
    repeatCount_ = count;
    return *this;
}

void COgXmlElement::writeElement(std::string& out) const {
    const std::size_t start = out.size();
    writeOnce(out);
    const std::size_t length = out.size() - start;
    // The first copy is already there, so a count of 3 appends twice. The source is given by
    // position because `out` may reallocate.
    for (std::size_t written = 1; written < repeatCount_; ++written)
        out.append(out, start, length);
}

void COgXmlElement::writeOnce(std::string& out) const {
    writeStartTag(out);
    // The start tag of an empty element already ends in ` />`, so no end tag may follow.
    if (empty_)
        return;
    if (firstChild_)
        writeChildren(out);
    else
        out += text_;
    out += "</";
    out += name();
    out += '>';
}

void COgXmlElement::writeChildren(std::string& out) const {
    for (const COgXmlElement* child = firstChild_; child; child = child->next_)
        child->writeElement(out);
}

// Every field but the document is set anew, as a recycled element still holds its old state: a
// leftover `opened_` would suppress the start tag, and a leftover count would repeat the element.
void COgXmlElement::reset(std::string_view name, bool empty) {
    parent_ = firstChild_ = lastChild_ = next_ = nullptr;
    tag_ = name;
    text_.clear();
    repeatCount_ = 1;
    nameLength_ = static_cast<std::uint32_t>(name.size());
    empty_ = empty;
    opened_ = false;
}

void COgXmlElement::writeStartTag(std::string& out) const {
    if (!opened_) {
        out += '<';
        out += tag_;
        out += empty_ ? std::string_view(" />") : std::string_view(">");
    }
}

}  // namespace lumvex
