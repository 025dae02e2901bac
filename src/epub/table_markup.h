#pragma once

#include "epub/book_page.h"
#include "ooxml/xml_element.h"

namespace lumvex::epub {

/// The rules that a page with tables needs, to hold each cell to its size. A reader would otherwise add the borders to
/// it and make it as high as a line of the body's font, and the tables would outgrow the pictures around them.
inline constexpr const char* kTableStyle = "td{box-sizing:border-box;line-height:0;white-space:nowrap;}";

/// Appends to `paragraph` the mark of a word's end between two runs that touch, as before an index: a space of no size,
/// since a reader's print of the page would hold a zero-width space as a character of its own.
void addWordEnd(COgXmlElement& paragraph);

/// Appends the table to `parent` as XHTML. A row that merged cells cover wholly is left out, as XHTML has no row
/// without cells; its height goes to those cells. A cancelled job leaves the cells that follow without their text.
void writeTable(COgXmlElement& parent, const CEpubTableInfo& table);

}  // namespace lumvex::epub
