#pragma once

#include "model/document_base.h"
#include "ooxml/package.h"

namespace lumvex::docx {

/// Writes the styles: the fixed ones, then one for each paragraph attribute and each text attribute of `document`.
void writeStyles(COgXmlPackage& package, const CDocumentBase& document);

}  // namespace lumvex::docx
