#pragma once

#include "ooxml/content_types.h"
#include "ooxml/media.h"
#include "ooxml/relationships.h"

namespace lumvex::docx {

/// Declares the formats of `images`, the parts that every document has, and the optional ones that the main part's
/// `relationships` lead to.
void declareContentTypes(ContentTypes& types, const COgDMLImageList& images, const CXmlRelItemArray& relationships);

}  // namespace lumvex::docx
