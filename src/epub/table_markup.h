#pragma once

#include "epub/book_page.h"
#include "ooxml/xml_element.h"

namespace lumvex::epub {

/// The rules that a page with tables needs, to hold each cell to its size. A reader would otherwise add the borders to
/// it and make it as high as a line of the body's font, and the tables would outgrow the pictures around them.
inline constexpr const char* kTableStyle = "td{box-sizing:border-box;line-height:0;white-space:nowrap;}";

/// Appends the table to `parent` as XHTML. A row that merged cells cover wholly is left out, as XHTML has no row
/// without cells; its height goes to those cells. A cancelled job leaves the cells that follow without their text.
void writeTable(COgXmlElement& parent, const CEpubTableInfo& table);

}  // namespace lumvex::epub
