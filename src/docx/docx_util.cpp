#include "docx/docx_util.h"

#include <algorithm>
#include <span>

namespace lumvex {
namespace {

struct CodeName {
    int code;
    const char* name;
};

constexpr CodeName kLineNames[] = {{1, "single"}, {2, "dotted"}, {4, "dashed"}, {5, "dotDash"}, {9, "dotDotDash"}};

constexpr CodeName kCompoundLineNames[] = {
    {2, "double"}, {3, "thickThinSmallGap"}, {4, "thinThickSmallGap"}, {5, "thinThickThinSmallGap"}};

constexpr CodeName kAlignmentNames[] = {{1, "right"}, {2, "center"},     {3, "both"},      {4, "both"},
                                        {5, "both"},  {6, "distribute"}, {7, "distribute"}};

constexpr CodeName kPatternNames[] = {
    {0, "solid"},           {1, "pct5"},
    {2, "pct10"},           {3, "pct20"},
    {4, "pct25"},           {5, "pct30"},
    {6, "pct40"},           {7, "pct60"},
    {8, "pct70"},           {10, "horzStripe"},
    {11, "vertStripe"},     {14, "horzCross"},
    {15, "diagCross"},      {16, "thinHorzStripe"},
    {17, "thinVertStripe"}, {18, "thinReverseDiagStripe"},
    {19, "thinDiagStripe"}, {20, "thinHorzCross"},
    {21, "thinDiagCross"},  {26, "pct60"},
    {27, "pct75"},          {28, "pct80"},
    {29, "pct90"},          {39, "reverseDiagStripe"},
    {40, "diagStripe"},
};

constexpr CodeName kPercentageNames[] = {{35, "pct35"}, {38, "pct37"}, {85, "pct85"}};

const char* nameOf(int code, std::span<const CodeName> names, const char* otherwise) {
    const auto entry = std::ranges::find(names, code, &CodeName::code);
    return entry == names.end() ? otherwise : entry->name;
}

ParaAlignment mirrored(ParaAlignment alignment) {
    switch (alignment) {
        case ParaAlignment::Left: return ParaAlignment::Right;
        case ParaAlignment::Right: return ParaAlignment::Left;
        default: return alignment;
    }
}

}  // namespace

void CBrushObj::setPattern(int newPattern) {
    pattern = newPattern;
    if (pattern != kNoPattern)
        style = BrushStyle::Pattern;
    else if (style == BrushStyle::Pattern)
        style = BrushStyle::Solid;
}

void CDocxUtil::writeBorder(COgXmlElement& element, const BorderLine& border) {
    setBorderStyle(element, border.style);
    if (border.style != 0) {
        element.addAttributes(
            {{"w:sz", border.size}, {"w:space", border.spacing}, {"w:color", Hex{swapRedBlue(border.color)}}});
    }
}

void CDocxUtil::setBorderStyle(COgXmlElement& element, int style) {
    const int line = style & 0xF;
    const int compound = style >> 8 & 0xF;
    element.addAttribute("w:val", nameOf(compound, kCompoundLineNames, nameOf(line, kLineNames, "nil")));
}

void CDocxUtil::writeAlignment(COgXmlElement& element, ParaAlignment alignment, bool rightToLeft) {
    const int code = static_cast<int>(rightToLeft ? mirrored(alignment) : alignment);
    element.addAttribute("w:val", nameOf(code, kAlignmentNames, "left"));
}

void CDocxUtil::setShadingPattern(COgXmlElement& element, const CBrushObj& brush) {
    element.addAttribute("w:val", brush.pattern == CBrushObj::kNoPattern
                                      ? nameOf(brush.percentage, kPercentageNames, "solid")
                                      : nameOf(brush.pattern, kPatternNames, "pct12"));
}

}  // namespace lumvex
