/*
 * Builds the style sheet part from the workbook's pools. One helper writes each pool as a counted
 * list, and the add functions turn an entry into its element. Cell formats refer to fonts, fills
 * and borders by index, so an entry's place in its list has to equal its pool index: skipping or
 * reordering entries would restyle cells. The lists themselves come in the order that the
 * spreadsheet schema prescribes.
 */
#include "xlsx/styles.h"

#include <algorithm>
#include <span>

#include "base/units.h"
#include "xlsx/font_markup.h"
#include "xlsx/part_names.h"

namespace lumvex::xlsx {
namespace {

constexpr double kIndentLevelsPerPoint = 0.15294117647058825;
constexpr int kMaxIndentLevels = 255;  // the deepest indent that Excel opens

// Indexed by the numeric value of the fill's pattern, so the order matters: 0 gives none and 18,
// the last, gives gray0625.
constexpr const char* kPatternNames[] = {"none",           "solid",           "mediumGray",    "darkGray",  "lightGray",
                                         "darkHorizontal", "darkVertical",    "darkDown",      "darkUp",    "darkGrid",
                                         "darkTrellis",    "lightHorizontal", "lightVertical", "lightDown", "lightUp",
                                         "lightGrid",      "lightTrellis",    "gray125",       "gray0625"};

// Indexed by the numeric value of the border style, from 0 for none to 12 for mediumDashDotDot.
constexpr const char* kBorderStyleNames[] = {
    "none", "thin",         "medium",  "dashed",        "dotted",     "thick",           "double",
    "hair", "mediumDashed", "dashDot", "mediumDashDot", "dashDotDot", "mediumDashDotDot"};

template <typename Code>
const char* nameAt(std::span<const char* const> names, Code code, const char* otherwise) {
    // A negative code turns into a huge unsigned index, so this one comparison covers both ends of
    // the range.
    const auto index = static_cast<std::size_t>(code);
    return index < names.size() ? names[index] : otherwise;
}

const char* borderStyleName(BorderStyle style) {
    return nameAt(kBorderStyleNames, style, "none");
}

const char* horizontalName(HorizontalAlignment alignment) {
    switch (alignment) {
        // Null stands for no alignment name, as General is the format's own default.
        case HorizontalAlignment::General: return nullptr;
        case HorizontalAlignment::Center: return "center";
        case HorizontalAlignment::Right: return "right";
        case HorizontalAlignment::Fill: return "fill";
        case HorizontalAlignment::CenterAcrossSelection: return "centerContinuous";
        default: return "left";
    }
}

const char* verticalName(VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Top: return "top";
        case VerticalAlignment::Bottom: return "bottom";
        // Center and any value not listed above end here.
        default: return "center";
    }
}

void addFont(COgXmlElement& fonts, const CFontInfo& font, const CellPools& pools) {
    COgXmlElement& element = fonts.add("font");
    addFontStyleAndSize(element, font);
    addFontColor(element, font);
    element.add("name", {{"val", fontNameOrDefault(font, pools)}});
}

void addFill(COgXmlElement& fills, const CFillInfo& fill) {
    COgXmlElement& pattern =
        fills.add("fill").add("patternFill", {{"patternType", nameAt(kPatternNames, fill.pattern, nullptr)}});
    // A solid fill of colour 0 gets its pattern but no fgColor.
    if (fill.pattern == FillPattern::Solid && fill.color != 0)
        pattern.add("fgColor", {{"rgb", formatArgb(fill.color)}});
}

void addBorder(COgXmlElement& borders, const CBorderInfo& border) {
    COgXmlElement& element = borders.add("border");
    // The side's element is written even when no line is drawn, then without style and colour.
    const auto addSide = [&element](const char* name, const BorderSide& line) {
        COgXmlElement& side = element.add(name);
        if (line.isDrawn()) {
            side.addAttribute("style", borderStyleName(line.style));
            side.add("color", {{"rgb", formatArgb(line.color)}});
        }
    };
    addSide("left", border.left);
    addSide("right", border.right);
    addSide("top", border.top);
    addSide("bottom", border.bottom);
    element.add("diagonal");
}

// The xfId of 0 points at the single entry that writeStyles puts into cellStyleXfs.
void addCellFormat(COgXmlElement& formats, const CCellStyle& style) {
    COgXmlElement& format = formats.add("xf", {{"fontId", style.fontIndex},
                                               {"fillId", style.fillIndex},
                                               {"borderId", style.borderIndex},
                                               {"xfId", 0},
                                               {"applyFill", onlyIf(style.applyFill)},
                                               {"applyBorder", onlyIf(style.applyBorder)},
                                               {"applyAlignment", onlyIf(style.applyAlignment)}});
    const CellAlignment& alignment = style.alignment;
    COgXmlElement& element = format.add("alignment", {{"horizontal", horizontalName(alignment.horizontal)},
                                                      {"vertical", verticalName(alignment.vertical)}});
    if (alignment.horizontal != HorizontalAlignment::Center) {
        // An indent of 100 gives 15.29 and is cut to 15 levels; 2000 would give 305 and is held at
        // 255, and a negative one becomes 0.
        const int levels = std::clamp(truncateToInt(alignment.indent * kIndentLevelsPerPoint), 0, kMaxIndentLevels);
        element.addAttributes({{"indent", levels}, {"wrapText", onlyIf(style.wrapText)}});
    }
}

}  // namespace

void writeStyles(COgXmlPackage& package, const CWorkbook& workbook) {
    const auto build = [&workbook](COgXmlElement& root) {
        const auto addList = [&root](const char* name, int count, auto addEntry) {
            // The count attribute and the loop share one number, so they cannot disagree, and each
            // index passed on is within its pool.
            COgXmlElement& list = root.add(name, {{"count", count}});
            for (int index = 0; index < count; ++index)
                addEntry(list, index);
        };
        addList("fonts", workbook.getFontCount(),
                [&](COgXmlElement& list, int index) { addFont(list, *workbook.getFont(index), workbook); });
        addList("fills", workbook.getFillCount(),
                [&](COgXmlElement& list, int index) { addFill(list, *workbook.getFill(index)); });
        addList("borders", workbook.getBorderCount(),
                [&](COgXmlElement& list, int index) { addBorder(list, *workbook.getBorder(index)); });
        // The entry refers to index 0 of the fonts, fills and borders written above.
        root.add("cellStyleXfs", {{"count", 1}})
            .add("xf", {{"numFmtId", 0}, {"fontId", 0}, {"fillId", 0}, {"borderId", 0}})
            .add("alignment", {{"vertical", "center"}});
        addList("cellXfs", workbook.getCellStyleCount(),
                [&](COgXmlElement& list, int index) { addCellFormat(list, *workbook.getCellStyle(index)); });
    };
    package.writeXmlPart(partName(kStylesPath), "styleSheet", {xmlns::kSpreadsheet}, build);
}

}  // namespace lumvex::xlsx
