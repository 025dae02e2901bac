#pragma once

#include <QStringView>
#include <optional>
#include <string>

#include "model/font_info.h"
#include "ooxml/xml_element.h"

/// The parts of a DOCX file, and the scraps of WordprocessingML that several of them use. Every element writes its
/// children in the order of the schema: Word takes a file whose children are out of order for a damaged one.
namespace lumvex::docx {

/// Appends `<name w:val="value" />`, or nothing when the value is absent.
void addValue(COgXmlElement& parent, std::string_view name, const XmlValue& value);
/// Appends one such element for each entry.
void addValues(COgXmlElement& parent, XmlAttributes namesAndValues);
/// Appends `<name />` when the flag is set.
void addFlag(COgXmlElement& parent, std::string_view name, bool isSet = true);
/// Appends a table measure in twips.
void addWidth(COgXmlElement& parent, std::string_view name, double twips);
/// Gives a paragraph lines of exactly this height.
void addExactLineHeight(COgXmlElement& paragraphProperties, int twips);
/// Appends the borders of a table, all six with the same attributes.
void addTableBorders(COgXmlElement& tableProperties, XmlAttributes border);
/// Lets the text of a table reach the edges of its cells.
void addZeroCellMargins(COgXmlElement& tableProperties);
/// Appends the "w:t" of a run, marked so that blanks at its ends survive.
void addText(COgXmlElement& run, QStringView text);

/// The ids of the styles that stand for the document's pooled attributes.
std::string paragraphStyleId(int paraAttIndex);
std::string characterStyleId(int textAttrIndex);

/// The size of a run in half points; none at 10 points, which is what text without a size gets.
std::optional<int> statedSize(const CTextAttrInfo& attributes);

}  // namespace lumvex::docx
