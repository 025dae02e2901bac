#pragma once

#include "model/document_base.h"
#include "ooxml/package.h"

namespace lumvex::docx {

/// Writes the application, core and custom properties. Only the page count varies.
void writeDocProps(COgXmlPackage& package, int pageCount);
void writeWebSettings(COgXmlPackage& package);
/// Lists each font family of the text attributes of `document` once, with the class of its kind, its pitch and, where
/// the font program gave them, its PANOSE digits.
void writeFontTable(COgXmlPackage& package, const CDocumentBase& document);
void writeSettings(COgXmlPackage& package);

}  // namespace lumvex::docx
