#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ooxml/xml_value.h"

namespace lumvex {

class COgXmlDocument;

/// An attribute whose value is put together in several steps, such as a style string.
class COgXmlAttNode {
public:
    explicit COgXmlAttNode(std::string_view name) : name_(name) {}

    COgXmlAttNode& setValue(const XmlValue& value);
    COgXmlAttNode& appendValue(const XmlValue& value);
    COgXmlAttNode& appendSemicolon() { return appendValue(";"); }

    const std::string& name() const { return name_; }
    /// The value as it will be written.
    const std::string& value() const { return value_; }

private:
    std::string name_;
    std::string value_;
};

/// One element of the tree that a `COgXmlDocument` builds. The document owns it; a reference to it holds until the
/// element has been written. Names and values are copied at once, in the form in which they will be written.
///
///     COgXmlElement& properties = paragraph.add("w:pPr");
///     properties.addEmpty("w:jc", {{"w:val", "center"}});
///     paragraph.add("w:r").add("w:t").addText(text);
class COgXmlElement {
public:
    explicit COgXmlElement(COgXmlDocument& document) : document_(document) {}
    COgXmlElement(const COgXmlElement&) = delete;
    COgXmlElement& operator=(const COgXmlElement&) = delete;

    /// Appends a child that is written with a start and an end tag, and returns the child.
    COgXmlElement& add(std::string_view name, XmlAttributes attributes = {});
    /// Appends a self-closing child, `<name />`, and returns the child. Content that is added to it is not written.
    COgXmlElement& addEmpty(std::string_view name, XmlAttributes attributes = {});
    /// Appends one child for each entry, with the entry's value as its text.
    COgXmlElement& addTextElements(XmlAttributes namesAndTexts);
    /// Appends a detached element of the same document.
    COgXmlElement& appendChild(COgXmlElement& child);

    /// Attributes are written in the order in which they are added. An absent value adds nothing.
    COgXmlElement& addAttribute(std::string_view name, const XmlValue& value);
    COgXmlElement& addAttribute(const COgXmlAttNode& attribute);
    COgXmlElement& addAttributes(XmlAttributes attributes);
    /// The value, as it will be written, of the first attribute of this name.
    std::optional<std::string_view> findAttributeValue(std::string_view name) const;

    /// Appends to the element's text, escaped. The text is written only when the element has no children.
    COgXmlElement& addText(const XmlValue& text);
    /// Appends markup, such as a character reference, to a text as it stands. As the first text it is escaped.
    COgXmlElement& appendRawText(std::string_view markup);

    /// Has the element, with all it holds, written `count` times in a row at the cost of one. The count is at least 1,
    /// and the element must not be flushed from within.
    COgXmlElement& repeat(std::size_t count);

    /// Appends whatever has not been streamed out yet of the element, its end tag included.
    void writeElement(std::string& out) const;
    void writeChildren(std::string& out) const;

    std::string_view name() const { return std::string_view(tag_).substr(0, nameLength_); }
    COgXmlDocument& document() const { return document_; }

private:
    friend class COgXmlDocument;

    /// Makes a new or a recycled element a detached one without content. Its strings keep their memory.
    void reset(std::string_view name, bool empty);
    void writeOnce(std::string& out) const;
    void writeStartTag(std::string& out) const;

    COgXmlDocument& document_;
    COgXmlElement* parent_ = nullptr;
    COgXmlElement* firstChild_ = nullptr;
    COgXmlElement* lastChild_ = nullptr;
    COgXmlElement* next_ = nullptr;  ///< the next sibling, or the next spare element
    std::string tag_;                ///< the name and the attributes
    std::string text_;
    std::size_t repeatCount_ = 1;
    std::uint32_t nameLength_ = 0;
    bool empty_ = false;
    bool opened_ = false;  ///< a flush has written the start tag
};

}  // namespace lumvex
