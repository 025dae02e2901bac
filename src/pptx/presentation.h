#pragma once

#include "model/document_base.h"
#include "ooxml/dml_units.h"
#include "ooxml/package.h"
#include "pptx/template_maps.h"

namespace lumvex::pptx {

/// The document's slide size, brought within the range in which a presentation still opens.
EmuSize boundedSlideSize(const CDocumentBase& document);

// The parts that describe the presentation as a whole.

void writeTableStylesPart(COgXmlPackage& package);
void writePresPropsPart(COgXmlPackage& package);
void writeViewPropsPart(COgXmlPackage& package);
/// Lists the masters and the slides, under the ids that `writePresentationRels` gives them.
void writePresentationPart(COgXmlPackage& package, const CDocumentBase& document, const TemplateMaps& maps);
void writePresentationRels(COgXmlPackage& package, const CDocumentBase& document, const TemplateMaps& maps);

}  // namespace lumvex::pptx
