#pragma once

#include "docx/floats.h"
#include "model/document_base.h"
#include "ooxml/package.h"

namespace lumvex::docx {

/// Writes the main part: one section for each page of `document`, with the page's pictures and text boxes floating
/// from its first paragraph. Moves the job's progress page by page. A page without frames fails the package, and so do
/// a failed float and a cancelled job.
void writeDocument(COgXmlPackage& package, const CDocumentBase& document, FloatWriter& floats);

}  // namespace lumvex::docx
