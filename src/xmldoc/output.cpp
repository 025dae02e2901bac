/*
 * Serialises an element tree and an optional header into bytes. domWriteDocument appends the
 * header's first part, the root and the header's last part to one UTF-8 string; then it converts
 * the whole to UTF-16 if asked, and filters it last. Within an element, contentLines puts
 * comments, CDATA sections and texts into one sorted list, which writeTree interleaves with the
 * children as it recurses. A failure at any depth travels up as false and discards the whole
 * result.
 */
#include "xmldoc/output.h"

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "base/byte_order.h"
#include "xmldoc/element.h"

namespace lumvex {
namespace {

std::string indentation(const CDomFormat& format, int depth) {
    // A negative depth has to become 0 before the cast, which would turn it into a huge length.
    // Three levels of two characters give six.
    return std::string(static_cast<std::size_t>(format.indentCount * std::max(depth, 0)),
                       format.useSpaces ? ' ' : '\t');
}

/// One text, comment or CDATA section as it is written, and the child that it precedes.
struct ContentLine {
    int position;
    int rank;  ///< Orders the kinds of node at one position.
    std::string text;
};

/// The content of an element that is written with `childCount` children, in the order of writing.
std::vector<ContentLine> contentLines(const CDomElement& element, int childCount, int depth, DomForm form) {
    // The order of these values is the order of writing at one position: comment, text, CDATA
    // before a child, but comment, CDATA, text after the last one.
    enum Rank { Comment, TextBeforeChild, CData, TextAtEnd };

    // Clamping keeps each node within the positions that writeTree visits. With two children, a
    // node at 5 is written at 2; with the children left out, everything lands at 0.
    const auto placeOf = [&](const DomContent& node) { return std::clamp(node.getPosition(), 0, childCount); };
    const auto ownLine = [&](const std::string& text) {
        return indentation(element.getFormat(), depth).append(text).append(kDomLineEnd);
    };

    std::vector<ContentLine> lines;
    for (const CDomComment& comment : element.comments())
        lines.push_back({placeOf(comment), Comment, ownLine(comment.markup())});
    for (const CDomCData& section : element.cdataSections())
        lines.push_back({placeOf(section), CData, ownLine(section.markup())});
    for (const CDomText& text : element.texts()) {
        lines.push_back({placeOf(text), placeOf(text) < childCount ? TextBeforeChild : TextAtEnd,
                         element.getFormat().inlineText ? text.getText(form) : ownLine(text.getText(form))});
    }
    // Stability matters: nodes of one kind at one position keep the order of their list.
    std::ranges::stable_sort(lines, {}, [](const ContentLine& line) { return std::pair(line.position, line.rank); });
    return lines;
}

void writeNameAndAttributes(std::string& text, const CDomElement& element, DomForm form) {
    text.append("<").append(element.getName(form));
    for (const CDomAttribute& attribute : element.attributes())
        text.append(" ").append(attribute.getName(form)).append("=\"").append(attribute.getValue(form)).append("\"");
}

}  // namespace

bool CDomElement::writeTree(std::string& text, int depth, const DomWriteOptions& options) {
    // Comes before the children are counted and before anything is appended, so a failure here
    // leaves no half-written tag of this element.
    if (!loadSwappedChildren())
        return false;
    const int count = options.withChildren ? childCount() : 0;
    const std::vector<ContentLine> lines = contentLines(*this, count, depth + 1, options.form);
    const std::string indent = indentation(getFormat(), depth);

    text += indent;
    writeNameAndAttributes(text, *this, options.form);
    if (count == 0 && lines.empty()) {
        text.append("/>").append(kDomLineEnd);
        return true;
    }

    // One line is possible when a single text is the whole content. The test asks children_ and
    // not count, so an element whose children are merely left out keeps the longer layout.
    const bool oneLine = getFormat().inlineText && texts_.size() == 1 && lines.size() == 1 && children_.isEmpty();
    text.append(">").append(oneLine && options.kind != DomOutput::Memory ? "" : kDomLineEnd);
    auto line = lines.begin();
    // Runs one past the last child, for the content that follows it. Two children give content 0,
    // child 0, content 1, child 1, content 2. One iterator is enough because the lines are sorted
    // by position.
    for (int position = 0; position <= count; ++position) {
        for (; line != lines.end() && line->position == position; ++line)
            text += line->text;
        if (position < count && !childAt(position)->writeTree(text, depth + 1, options))
            return false;
    }
    text.append(oneLine ? "" : indent).append("</").append(getName(options.form)).append(">").append(kDomLineEnd);
    return true;
}

std::optional<std::string> CDomElement::writeWithHeader(const CDomHeader* header, const DomWriteOptions& options) {
    return domWriteDocument(header, this, options);
}

std::optional<std::string> domWriteDocument(const CDomHeader* header, CDomElement* root,
                                            const DomWriteOptions& options) {
    DomWriteOptions treeOptions = options;
    // A filtered tree is laid out as in memory, but only in the copy: options.kind still decides
    // about UTF-16 below.
    if (options.filter)
        treeOptions.kind = DomOutput::Memory;

    std::string bytes;
    if (header)
        header->write(bytes, CDomHeader::kBeforeRoot);
    if (root && !root->writeTree(bytes, 0, treeOptions))
        return std::nullopt;
    if (header)
        header->write(bytes, CDomHeader::kAfterRoot);

    if (options.kind == DomOutput::Utf16File) {
        // Moves the UTF-8 text out and leaves the byte-order mark in its place, so the converted
        // units are appended behind the mark.
        const std::string text = std::exchange(bytes, kUtf16ByteOrderMark);
        domWriteUtf16(bytes, text);
    }
    return options.filter ? options.filter->encode(bytes) : std::move(bytes);
}

void domWriteUtf16(std::string& bytes, std::string_view text) {
    const QString units = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    // "A" becomes the bytes 41 00. A character above U+FFFF is two units and takes four bytes.
    for (const QChar unit : units)
        bytes += littleEndianBytes(unit.unicode());
}

}  // namespace lumvex
