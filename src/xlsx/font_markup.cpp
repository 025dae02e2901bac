/*
 * Turns the flags, size and colour of a font into child elements of spreadsheet markup, and picks
 * the name to use.
 */
#include "xlsx/font_markup.h"

#include <algorithm>
#include <utility>

#include "base/number_text.h"
#include "ooxml/dml_units.h"

namespace lumvex::xlsx {
namespace {

constexpr float kMinFontSize = 1;
constexpr float kMaxFontSize = 409;
constexpr Argb kOpaque = 0xFF000000;

// Elements are written in the order of this table.
constexpr std::pair<const char*, bool FontFlags::*> kFlagElements[] = {
    {"b", &FontFlags::bold},
    {"i", &FontFlags::italic},
    {"strike", &FontFlags::strike},
    {"u", &FontFlags::underline},
};

}  // namespace

void addFontStyleAndSize(COgXmlElement& parent, const CFontInfo& font) {
    for (const auto& [name, flag] : kFlagElements) {
        if (font.flags.*flag)
            parent.add(name);
    }
    // A size of 500 becomes 409 and 0.5 becomes 1, as does NaN, which fails the comparison.
    const float size = font.size >= kMinFontSize ? std::min(font.size, kMaxFontSize) : kMinFontSize;
    parent.add("sz", {{"val", formatFixed(size)}});
}

void addFontColor(COgXmlElement& parent, const CFontInfo& font) {
    // The OR sets the alpha byte, so 0x123456 becomes 0xFF123456.
    parent.add("color", {{"rgb", formatArgb(kOpaque | bgrToHex(font.color).value)}});
}

// Returns a reference, so the font and the pools must outlive its use.
const QString& fontNameOrDefault(const CFontInfo& font, const CellPools& pools) {
    return font.name.isEmpty() ? pools.getFont(0)->name : font.name;
}

std::string formatArgb(Argb color) {
    return formatHex(color, 8);
}

}  // namespace lumvex::xlsx
