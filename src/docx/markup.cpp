/*
 * Builds the small elements that the other writers share and keeps the rules for their values in
 * one place. An absent value makes its element vanish, so callers can pass optional values without
 * testing them. The style ids are made here as well, for the styles and for the text that refers
 * to them.
 */
#include "docx/markup.h"

#include "docx/word_limits.h"

namespace lumvex::docx {
namespace {

constexpr float kImpliedFontSize = 10;
constexpr int kHalfPointsPerPoint = 2;

}  // namespace

void addValue(COgXmlElement& parent, std::string_view name, const XmlValue& value) {
    if (!value.isAbsent())
        parent.addEmpty(name, {{"w:val", value}});
}

void addValues(COgXmlElement& parent, XmlAttributes namesAndValues) {
    // Absent entries drop out one by one; the others keep their order.
    for (const auto& [name, value] : namesAndValues)
        addValue(parent, name, value);
}

void addFlag(COgXmlElement& parent, std::string_view name, bool isSet) {
    if (isSet)
        parent.addEmpty(name);
}

void addWidth(COgXmlElement& parent, std::string_view name, double twips) {
    parent.addEmpty(name, {{"w:w", limitedLength(twips)}, {"w:type", "dxa"}});
}

void addExactLineHeight(COgXmlElement& paragraphProperties, int twips) {
    paragraphProperties.addEmpty("w:spacing", {{"w:line", twips}, {"w:lineRule", "exact"}});
}

void addTableBorders(COgXmlElement& tableProperties, XmlAttributes border) {
    COgXmlElement& borders = tableProperties.add("w:tblBorders");
    // The order of the schema, not a free choice.
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
        borders.addEmpty(side, border);
}

void addZeroCellMargins(COgXmlElement& tableProperties) {
    COgXmlElement& margins = tableProperties.add("w:tblCellMar");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right"})
        addWidth(margins, side, 0);
}

void addText(COgXmlElement& run, QStringView text) {
    // XML readers may drop blanks at the ends unless told otherwise. Blanks inside the text do not
    // call for the mark.
    const bool keepsBlanks = text.isEmpty() || text.startsWith(u' ') || text.endsWith(u' ');
    run.add("w:t", {{"xml:space", onlyIf(keepsBlanks, "preserve")}}).addText(text);
}

// Index 3 gives "Para3". Changing the form here changes both the style and the references to it.
std::string paragraphStyleId(int paraAttIndex) {
    return "Para" + std::to_string(paraAttIndex);
}

std::string characterStyleId(int textAttrIndex) {
    return "Character" + std::to_string(textAttrIndex);
}

std::optional<int> statedSize(const CTextAttrInfo& attributes) {
    // Compared exactly, so only a size of precisely 10 goes unstated; 12 points give 24.
    if (attributes.getSize() == kImpliedFontSize)
        return std::nullopt;
    return limitedFontSize(fontSizeInUnits(attributes.getSize(), kHalfPointsPerPoint));
}

}  // namespace lumvex::docx
