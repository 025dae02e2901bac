#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "ooxml/xml_element.h"

namespace lumvex {

class CDataStream;

/// Builds one XML part after another and writes each as UTF-8: the declaration, CR LF, then the tree on one line.
///
/// The document owns every element. One that has been written is recycled together with the memory of its strings, so
/// a long part that is flushed as it grows soon stops allocating.
class COgXmlDocument {
public:
    COgXmlDocument() = default;
    COgXmlDocument(const COgXmlDocument&) = delete;
    COgXmlDocument& operator=(const COgXmlDocument&) = delete;

    /// Starts a part. `output` must live until the part has been saved.
    void attachOutput(CDataStream& output);
    /// Puts a document type declaration, as it stands, before the root of this part.
    void addDocumentType(std::string_view declaration) { buffer_ += declaration; }
    /// Leaves the XML declaration out of this part.
    void omitDeclaration() { buffer_.clear(); }

    /// Starts a new tree in place of any other.
    COgXmlElement& createRootElement(std::string_view name, XmlAttributes attributes = {});
    /// Creates a detached element for `COgXmlElement::appendChild`.
    COgXmlElement& createElement(std::string_view name, bool empty = false);
    COgXmlElement& addChildElement(COgXmlElement& parent, std::string_view name, bool empty = false);

    /// Writes and frees what has been built up to and inside `element`, which is the root or one of its descendants.
    /// With `close` the element itself is finished and freed too; the root is only ever closed by `save`.
    /// Neither the element nor its ancestors take further attributes. A failed write is reported by `save`.
    void flushElement(COgXmlElement& element, bool close = false);
    /// Writes the rest of the part and frees the tree. False when any write of this part has failed.
    [[nodiscard]] bool save();
    /// Drops the tree unwritten.
    void freeTree();

private:
    void bufferUpTo(COgXmlElement& element);
    void bufferChildrenBefore(COgXmlElement& parent, const COgXmlElement* stop);
    void writeBuffer();
    void recycle(COgXmlElement& element);

    std::deque<COgXmlElement> elements_;
    COgXmlElement* spare_ = nullptr;
    COgXmlElement* root_ = nullptr;

    CDataStream* output_ = nullptr;
    std::string buffer_;  ///< what goes to the output next
    bool writeFailed_ = false;
};

}  // namespace lumvex
