#pragma once

#include "model/document_base.h"
#include "ooxml/xml_element.h"

namespace lumvex::docx {

struct TextBoxOptions {
    int stackingValue = 0;          ///< a float covers those with smaller values
    bool definesShapeType = false;  ///< the first text box of the document does, and the others refer to it
    bool leavesCell = false;        ///< it hangs from a table cell, but is placed on the page
    int pageWidth = 0;              ///< twips; a box whose lines keep their places when it grows reaches this far
};

/// Puts `frame`, a frame of `document`, into `run` as an invisible VML box at its place on the page. Where its
/// paragraphs are plain and left-aligned the box reaches the page's right edge, so that no line needs to wrap in it.
/// Returns false when the job is cancelled on the way.
bool writeTextBox(COgXmlElement& run, const CFrameInfo& frame, const CDocumentBase& document, TextBoxOptions options);

}  // namespace lumvex::docx
