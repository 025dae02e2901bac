#pragma once

#include "epub/book.h"
#include "ooxml/package.h"

namespace lumvex {

/// Writes a page of `book` as XHTML, and hands the files of its pictures to the package. `number` counts from 1.
/// A page that was never started fails the package.
void writePage(COgXmlPackage& package, const CEpubDocumentBase& book, const CEpubPageInfo& page, int number);

}  // namespace lumvex
