#pragma once

#include "model/document_base.h"
#include "ooxml/media.h"
#include "ooxml/relationships.h"
#include "ooxml/xml_element.h"

namespace lumvex::docx {

/// Where the paragraph stands that a page's floats hang from.
enum class FloatHost { Body, TableCell };

/// Writes what floats over the text of a page: its pictures and its text boxes.
class FloatWriter {
public:
    /// Each picture adds a file to `images` and an entry to `relationships`. All three must outlive the writer.
    FloatWriter(const CDocumentBase& document, COgDMLImageList& images, CXmlRelItemArray& relationships)
        : document_(document), images_(images), relationships_(relationships) {}

    /// Appends a run to `paragraph` for each float of `page`; each covers those before it. A picture without bytes is
    /// left out, and the document's first text box defines the shape that all others refer to, since its id may stand
    /// only once in the part. False when a picture's file cannot be written or the job is cancelled.
    [[nodiscard]] bool writeFloats(COgXmlElement& paragraph, const CPageInfo& page, FloatHost host);

private:
    bool writePicture(COgXmlElement& paragraph, const CLineInfo& item, int stackingValue, FloatHost host);

    const CDocumentBase& document_;
    COgDMLImageList& images_;
    CXmlRelItemArray& relationships_;
    bool needsShapeType_ = true;
};

}  // namespace lumvex::docx
