#pragma once

#include "model/document_base.h"
#include "ooxml/xml_element.h"

namespace lumvex::docx {

/// A paragraph that is being written.
struct Paragraph {
    COgXmlElement& element;
    COgXmlElement& properties;
};

/// Appends a paragraph without a style and without runs.
Paragraph addParagraph(COgXmlElement& parent);
/// Appends a paragraph in the style of `item`, without its runs yet.
Paragraph addParagraph(COgXmlElement& parent, const CLineInfo& item);

/// Appends the runs of `item`, an item of `document`. Every tab character becomes a run of its own. Returns false when
/// the job is cancelled on the way.
bool writeRuns(COgXmlElement& paragraph, const CLineInfo& item, const CDocumentBase& document);

}  // namespace lumvex::docx
