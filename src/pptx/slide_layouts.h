#pragma once

#include "ooxml/package.h"
#include "pptx/template_maps.h"

namespace lumvex::pptx {

/// Writes the layouts of every master, and notes their file numbers and ids in `maps`. The masters, the slides'
/// relationships and the presentation need those, so they come later.
void writeSlideLayouts(COgXmlPackage& package, TemplateMaps& maps);
void writeSlideLayoutRels(COgXmlPackage& package, const TemplateMaps& maps);

}  // namespace lumvex::pptx
