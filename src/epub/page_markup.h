#pragma once

#include "epub/book.h"
#include "ooxml/package.h"

namespace lumvex::epub {

/// Writes every page of `book` as XHTML, and hands the files of its pictures to the package. A page that was never
/// started fails the package, as does an item whose attributes the book lacks.
void writePages(COgXmlPackage& package, const CEpubDocumentBase& book);

}  // namespace lumvex::epub
