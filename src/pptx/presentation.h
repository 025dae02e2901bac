#pragma once

#include "model/document_base.h"
#include "ooxml/dml_units.h"
#include "ooxml/package.h"

namespace lumvex::pptx {

/// The document's slide size, brought within the range in which a presentation still opens.
EmuSize boundedSlideSize(const CDocumentBase& document);

/// Writes the parts that describe the presentation as a whole: table styles, properties, view, and the list of slides.
void writePresentationParts(COgXmlPackage& package, const CDocumentBase& document);
void writePresentationRels(COgXmlPackage& package, int slideCount);

}  // namespace lumvex::pptx
