#pragma once

#include "epub/book.h"
#include "ooxml/package.h"

namespace lumvex::epub {

/// Writes the table of contents: one entry for each page but the cover.
void writeNcx(COgXmlPackage& package, const CEpubDocumentBase& book);

/// Writes the package document: the metadata, the list of all files and the reading order, which the cover opens.
void writeOpf(COgXmlPackage& package, const CEpubDocumentBase& book);

}  // namespace lumvex::epub
