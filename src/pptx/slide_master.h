#pragma once

#include "ooxml/package.h"
#include "pptx/template_maps.h"

namespace lumvex::pptx {

/// Writes a theme for every master.
void writeThemes(COgXmlPackage& package, const TemplateMaps& maps);
/// Writes every master that has a template page. Their content is fixed, and laid out for 4:3 slides.
void writeSlideMasters(COgXmlPackage& package, const TemplateMaps& maps);
void writeSlideMasterRels(COgXmlPackage& package, const TemplateMaps& maps);

}  // namespace lumvex::pptx
