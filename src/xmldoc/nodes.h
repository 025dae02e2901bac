#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "xmldoc/escaping.h"

namespace lumvex {

class CDomElement;

/// What an element holds besides other elements.
class DomNode {
public:
    /// The element that lists the node; null when none does.
    CDomElement* getOwner() const { return owner_; }
    /// Gives the previous owner.
    CDomElement* setOwner(CDomElement* owner) { return std::exchange(owner_, owner); }

private:
    CDomElement* owner_ = nullptr;
};

/// Only the low byte of a removal flag counts.
constexpr bool isFlaggedForRemoval(int removalFlag) {
    return (removalFlag & 0xFF) != 0;
}

class CDomAttribute : public DomNode {
public:
    CDomAttribute(std::string_view name, std::string_view value, DomForm form = DomForm::Plain) {
        setName(name, form);
        setValue(value, form);
    }

    std::string getName(DomForm form = DomForm::Plain) const { return domFromStored(name_, form); }
    /// Blanks at the end are cut.
    void setName(std::string_view name, DomForm form = DomForm::Plain) { name_ = domToStored(domTrimEnd(name), form); }

    std::string getValue(DomForm form = DomForm::Plain) const { return domFromStored(value_, form); }
    void setValue(std::string_view value, DomForm form = DomForm::Plain) { value_ = domToStored(value, form); }

    /// The number that the value starts with, or 0.
    int getInt() const;
    float getFloat() const;
    void setInt(int value);
    void setInt64(std::int64_t value);
    /// With six decimals.
    void setFloat(float value);
    /// `format` is a `printf` format with a single floating-point conversion. With any other, nothing changes and the
    /// result is false.
    bool setFloatFormat(float value, std::string_view format);

    int getRemovalFlag() const { return removalFlag_; }
    void setRemovalFlag(int flag) { removalFlag_ = flag; }

private:
    std::string name_;
    std::string value_;
    int removalFlag_ = 0;
};

/// A text, a comment or a CDATA section.
class DomContent : public DomNode {
public:
    /// The index of the child element before which the node stands. At or beyond the child count it follows them all.
    int getPosition() const { return position_; }
    void setPosition(int position) { position_ = position; }

    /// The text as it is written to a file.
    const std::string& storedText() const { return text_; }

protected:
    DomContent(std::string text, int position) : text_(std::move(text)), position_(position) {}

    void store(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
    int position_;
};

class CDomText : public DomContent {
public:
    explicit CDomText(std::string_view text, int position = 0, DomForm form = DomForm::Plain)
        : DomContent(domToStored(text, form), position) {}

    std::string getText(DomForm form = DomForm::Plain) const { return domFromStored(storedText(), form); }
    void setText(std::string_view text, DomForm form = DomForm::Plain) { store(domToStored(text, form)); }
};

/// Its text is never escaped.
class CDomComment : public DomContent {
public:
    explicit CDomComment(std::string_view text = " ", int position = 0) : DomContent(std::string(text), position) {}

    const std::string& getText() const { return storedText(); }
    /// The comment with its delimiters.
    std::string markup() const { return "<!--" + getText() + "-->"; }
};

/// Its text is never escaped.
class CDomCData : public DomContent {
public:
    explicit CDomCData(std::string_view text, int position = 0) : DomContent(std::string(text), position) {}

    const std::string& getText() const { return storedText(); }
    /// The section with its delimiters.
    std::string markup() const { return "<![CDATA[" + getText() + "]]>"; }
};

}  // namespace lumvex
