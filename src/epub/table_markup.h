#pragma once

#include "epub/book_page.h"
#include "ooxml/xml_element.h"

namespace lumvex {

/// Appends the table to `parent` as XHTML. A row that merged cells cover wholly is left out, as XHTML has no row
/// without cells; its height goes to those cells.
void writeBookTable(COgXmlElement& parent, const CEpubTableInfo& table);

}  // namespace lumvex
