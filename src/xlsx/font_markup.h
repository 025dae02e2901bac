#pragma once

#include <QString>
#include <string>

#include "model/cell_pools.h"
#include "ooxml/xml_element.h"

// What the fonts of the styles and those of rich text have in common. Their children go in the order of the schema,
// style and size, then colour, then name, since Excel repairs a file that mixes them.

namespace lumvex::xlsx {

/// Appends "b", "i", "strike" and "u" as the font has them, then its size, which is held to what spreadsheets accept.
void addFontStyleAndSize(COgXmlElement& parent, const CFontInfo& font);
void addFontColor(COgXmlElement& parent, const CFontInfo& font);

/// The font's name, or that of the default font of `pools` when it has none.
const QString& fontNameOrDefault(const CFontInfo& font, const CellPools& pools);

/// Eight hexadecimal digits, alpha first.
std::string formatArgb(Argb color);

}  // namespace lumvex::xlsx
