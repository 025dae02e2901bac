/*
 * Turns the document's pooled paragraph and text attributes into named styles, which paragraphs
 * and runs then refer to by index. The document defaults come first, then one default style for
 * each of the four types, then the custom styles. Values that equal what Word assumes anyway are
 * mostly left out, by way of absent values and flags that are not set. Inside each style the calls
 * follow the order of the schema, so they cannot be rearranged freely.
 */
#include "docx/styles.h"

#include <algorithm>

#include "base/units.h"
#include "docx/docx_util.h"
#include "docx/markup.h"
#include "docx/part_names.h"
#include "docx/word_limits.h"
#include "ooxml/dml_units.h"

namespace lumvex::docx {
namespace {

constexpr int kBorderWidthPerSize = 10;

void writeDocumentDefaults(COgXmlElement& styles) {
    constexpr const char* kFont = "Times New Roman";
    COgXmlElement& defaults = styles.add("w:docDefaults");
    defaults.add("w:rPrDefault")
        .add("w:rPr")
        .addEmpty("w:rFonts", {{"w:ascii", kFont}, {"w:hAnsi", kFont}, {"w:eastAsia", "SimSun"}, {"w:cs", kFont}});
    // Left empty, so paragraph styles start from Word's own defaults, such as no spacing and no
    // indents.
    defaults.add("w:pPrDefault").add("w:pPr");
}

// "w:default" makes the style apply to whatever of its type names no style, so only one style of
// each type may be added through here.
COgXmlElement& addDefaultStyle(COgXmlElement& styles, const char* type, const char* id, const char* name) {
    COgXmlElement& style = styles.add("w:style", {{"w:type", type}, {"w:styleId", id}, {"w:default", 1}});
    addValue(style, "w:name", name);
    return style;
}

void writeDefaultStyles(COgXmlElement& styles) {
    // Reaches paragraphs that name no style. The custom styles are not based on it and take
    // nothing from it.
    COgXmlElement& normal = addDefaultStyle(styles, "paragraph", "a", "Normal");
    addValues(normal.add("w:pPr"), {{"w:widowControl", "off"},
                                    {"w:wordWrap", "off"},
                                    {"w:autoSpaceDE", "off"},
                                    {"w:autoSpaceDN", "off"},
                                    {"w:jc", "both"}});
    COgXmlElement& text = normal.add("w:rPr");
    text.addEmpty("w:rFonts", {{"w:ascii", "SimSun"}, {"w:eastAsia", "SimSun"}});
    addValue(text, "w:kern", 2);
    // In half points, so 12 points.
    addValue(text, "w:sz", 24);
    text.addEmpty("w:lang", {{"w:val", "en-US"}, {"w:eastAsia", "ko-KR"}, {"w:bidi", "ar-SA"}});

    addDefaultStyle(styles, "character", "a0", "Default Paragraph Font").add("w:rPr");

    COgXmlElement& table = addDefaultStyle(styles, "table", "a1", "Default Table").add("w:tblPr");
    // Border sizes count eighths of a point: 4 is a line of half a point. A table that states its
    // own borders overrides these.
    addTableBorders(table, {{"w:val", "single"}, {"w:sz", 4}, {"w:space", 0}, {"w:color", "000000"}});
    addZeroCellMargins(table);

    COgXmlElement& numbering = addDefaultStyle(styles, "numbering", "a2", "No List");
    addValue(numbering, "w:uiPriority", 99);
    addFlag(numbering, "w:semiHidden");
    addFlag(numbering, "w:unhideWhenUsed");
}

// Writes no "w:basedOn", so a custom style builds on the document defaults alone. Whatever differs
// from those has to be stated in the style itself.
COgXmlElement& addCustomStyle(COgXmlElement& styles, const char* type, const std::string& id, const std::string& name) {
    COgXmlElement& style = styles.add("w:style", {{"w:type", type}, {"w:customStyle", 1}, {"w:styleId", id}});
    addValue(style, "w:name", name);
    return style;
}

const char* lineRuleName(LineSpacingRule rule) {
    switch (rule) {
        case LineSpacingRule::Exact: return "exact";
        case LineSpacingRule::AtLeast: return "atLeast";
        // Other rules have no name here, and `writeSpacing` then leaves out the line height along
        // with the rule.
        default: return nullptr;
    }
}

const char* textAlignmentName(TextAlignment alignment) {
    switch (alignment) {
        // Null makes `addValue` omit the element, which leaves the alignment to Word.
        case TextAlignment::Automatic: return nullptr;
        case TextAlignment::Bottom: return "bottom";
        case TextAlignment::Center: return "center";
        case TextAlignment::Top: return "top";
        default: return "baseline";
    }
}

void writeSpacing(COgXmlElement& properties, const CParaAtt& attributes) {
    const int before = attributes.getSpaceBefore();
    const int after = attributes.getSpaceAfter();
    const char* rule = lineRuleName(attributes.getLineSpacingRule());
    // Nothing differs from the defaults, so no element is needed.
    if (before == 0 && after == 0 && !rule)
        return;
    // With 0 before, 120 after and a rule of at least 240, the element gets "w:after", "w:line"
    // and "w:lineRule" but no "w:before".
    properties.addEmpty("w:spacing", {{"w:before", onlyIf(before != 0, before)},
                                      {"w:after", onlyIf(after != 0, after)},
                                      {"w:line", onlyIf(rule, limitedLength(attributes.getLineSpacing()))},
                                      {"w:lineRule", rule}});
}

void writeIndents(COgXmlElement& properties, const CParaAtt& attributes) {
    const int left = attributes.getLeftIndent();
    const int right = attributes.getRightIndent();
    const int firstLine = attributes.getFirstLineIndent();
    if (left == 0 && right == 0 && firstLine == 0) {
        properties.addEmpty("w:ind", {{"w:left", 0}});
        return;
    }
    // A negative first line indent becomes a positive hanging one: -200 gives 200, while 300 gives
    // 0.
    const int hanging = std::max(-firstLine, 0);
    // Word measures "w:left" to the lines after the first and takes the hanging indent back from
    // it. A left indent of 400 with a first line of -200 is written as left 600 and hanging 200:
    // the first line starts at 400, the others at 600. Hanging and first line indents exclude each
    // other, so exactly one of the two is written.
    properties.addEmpty("w:ind", {{"w:left", onlyIf(left != 0, left + hanging)},
                                  {"w:right", onlyIf(right != 0, right)},
                                  {"w:hanging", onlyIf(hanging > 0, hanging)},
                                  {"w:firstLine", onlyIf(hanging == 0, firstLine)}});
}

void writeParagraphBorders(COgXmlElement& properties, const ParaBorderSet& set) {
    // Without a side there is no border element at all, and so no bar either, even if a shading
    // color is set.
    if (set.sides == Sides<bool>{})
        return;
    COgXmlElement& borders = properties.add("w:pBdr");
    const auto writeSide = [&](bool isDrawn, const char* name, int spacing, Bgr color) {
        if (!isDrawn)
            return;
        // The model's spacing is in twips and Word's in points: 80 becomes 4.
        CDocxUtil::writeBorder(borders.addEmpty(name), {.style = set.style,
                                                        .size = set.width / kBorderWidthPerSize,
                                                        .spacing = spacing / kTwipsPerPoint,
                                                        .color = color});
    };
    writeSide(set.sides.top, "w:top", set.spacing.top, set.color);
    writeSide(set.sides.left, "w:left", set.spacing.left, set.color);
    writeSide(set.sides.bottom, "w:bottom", set.spacing.bottom, set.color);
    writeSide(set.sides.right, "w:right", set.spacing.right, set.color);
    // The bar takes the color of the shading and the spacing of the left side. The arguments are
    // evaluated even when no bar is drawn, hence a fallback instead of a plain read of the color,
    // which would fail when there is none.
    writeSide(set.shadingColor.has_value(), "w:bar", set.spacing.left, set.shadingColor.value_or(0));
}

/// WordprocessingML has no justified tab stop; text starts at such a stop as it does at a left one.
const char* tabKindName(TabKind kind) {
    switch (kind) {
        case TabKind::Right: return "right";
        case TabKind::Center: return "center";
        default: return "left";
    }
}

void writeTabs(COgXmlElement& properties, const CParaAtt& attributes) {
    const int count = attributes.getTabCount();
    // The schema does not allow a "w:tabs" without a tab inside.
    if (count == 0)
        return;
    COgXmlElement& tabs = properties.add("w:tabs");
    for (int slot = 0; slot < count; ++slot) {
        tabs.addEmpty(
            "w:tab", {{"w:val", tabKindName(attributes.getTabKind(slot))}, {"w:pos", attributes.getTabPosition(slot)}});
    }
}

void writeShading(COgXmlElement& properties, const ParaBorderSet& set) {
    if (!set.shadingColor)
        return;
    // Only carries the pattern to the helper; the color is not set on it and is added to the
    // element below.
    CBrushObj brush;
    brush.setPattern(set.shadingPattern);
    COgXmlElement& shading = properties.addEmpty("w:shd");
    CDocxUtil::setShadingPattern(shading, brush);
    shading.addAttribute("w:color", bgrToHex(*set.shadingColor));
}

void writeParagraphStyle(COgXmlElement& styles, const CParaAtt& attributes, int index) {
    COgXmlElement& properties =
        addCustomStyle(styles, "paragraph", paragraphStyleId(index), "ParaAttribute" + std::to_string(index))
            .add("w:pPr");
    addFlag(properties, "w:keepNext", attributes.isKeepNext());
    addFlag(properties, "w:keepLines", attributes.isKeepLines());
    addFlag(properties, "w:pageBreakBefore", attributes.isPageBreakBefore());
    // Word takes this setting as on when it is missing, so only the off state is written. The same
    // goes for "w:wordWrap" below.
    addValue(properties, "w:widowControl", onlyIf(!attributes.isWidowControl(), "false"));
    writeParagraphBorders(properties, attributes.getBorderSet());
    writeShading(properties, attributes.getBorderSet());
    writeTabs(properties, attributes);
    addValue(properties, "w:wordWrap", onlyIf(!attributes.isWordWrap(), "false"));
    writeSpacing(properties, attributes);
    writeIndents(properties, attributes);
    // The element is added in any case, and the helper fills in its attributes.
    CDocxUtil::writeAlignment(properties.addEmpty("w:jc"), attributes.getAlignment(), attributes.isRightToLeft());
    addValue(properties, "w:textAlignment", textAlignmentName(attributes.getTextAlignment()));
}

void writeCharacterStyle(COgXmlElement& styles, const CTextAttrInfo& attributes, int index) {
    COgXmlElement& properties =
        addCustomStyle(styles, "character", characterStyleId(index), "CharAttribute" + std::to_string(index))
            .add("w:rPr");
    const QString& font = attributes.getFontName();
    // One family serves all three scripts; otherwise the document defaults would show through for
    // those left out.
    properties.addEmpty("w:rFonts", {{"w:ascii", font}, {"w:eastAsia", font}, {"w:hAnsi", font}});
    addFlag(properties, "w:b", attributes.isBold());
    addFlag(properties, "w:i", attributes.isItalic());
    addFlag(properties, "w:strike", attributes.isStrike());
    const Bgr color = attributes.getColor();
    // Black, which is 0, goes unstated here, though `writeRunProperties` still puts it on each
    // run.
    addValue(properties, "w:color", onlyIf(color != 0, bgrToHex(color)));
    // Absent at 10 points, and then no element is written.
    addValue(properties, "w:sz", statedSize(attributes));
    addValue(properties, "w:u", onlyIf(attributes.isUnderline(), "single"));
}

}  // namespace

void writeStyles(COgXmlPackage& package, const CDocumentBase& document) {
    package.writeXmlPart(partName(kStylesPath), "w:styles", {xmlns::kR, xmlns::kW}, [&](COgXmlElement& styles) {
        writeDocumentDefaults(styles);
        writeDefaultStyles(styles);
        // The position in the pool becomes the number in the style id. Each entry gets a style,
        // used or not, so that a reference by index finds its target.
        for (int index = 0; index < document.getParaAttCount(); ++index)
            writeParagraphStyle(styles, *document.getParaAtt(index), index);
        for (int index = 0; index < document.getTextAttrCount(); ++index)
            writeCharacterStyle(styles, *document.getTextAttrInfo(index), index);
    });
}

}  // namespace lumvex::docx
