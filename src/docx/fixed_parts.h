#pragma once

#include "model/document_base.h"
#include "ooxml/package.h"

namespace lumvex::docx {

/// Writes the application, core and custom properties. Only the page count varies.
void writeDocProps(COgXmlPackage& package, int pageCount);
void writeWebSettings(COgXmlPackage& package);
/// Lists the font of each text attribute of `document`, repeats included.
void writeFontTable(COgXmlPackage& package, const CDocumentBase& document);
void writeSettings(COgXmlPackage& package);

}  // namespace lumvex::docx
