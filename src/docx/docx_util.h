#pragma once

#include <cstdint>

#include "model/font_info.h"
#include "model/para_att.h"
#include "ooxml/dml_units.h"
#include "ooxml/xml_element.h"

namespace lumvex {

enum class BrushStyle { None = 0, Solid = 1, Pattern = 2 };

/// How an area is filled.
struct CBrushObj {
    static constexpr int kNoPattern = -1;

    BrushStyle style = BrushStyle::None;
    int pattern = kNoPattern;
    Bgr foreground = 0xFFFFFF;
    Bgr background = 0xFFFFFF;
    int percentage = 255;  ///< the shade of a brush without a pattern

    /// Makes this a pattern brush. `kNoPattern` turns a pattern brush into a solid one.
    void setPattern(int newPattern);
};

/// One side of a paragraph's border.
struct BorderLine {
    int style = 0;  ///< see `ParaBorderSet::style`
    int size = 0;
    int spacing = 0;  ///< in points
    Bgr color = 0;
};

/// Turns the model's codes into the vocabulary of WordprocessingML.
class CDocxUtil {
public:
    CDocxUtil() = delete;

    /// 0x00BBGGRR as 0x00RRGGBB, or the other way round.
    static constexpr uint32_t swapRedBlue(uint32_t color) { return bgrToHex(color).value; }

    /// Each of these adds "w:val" to `element`; a border of any style but 0 also gets its size, spacing and colour.
    static void writeBorder(COgXmlElement& element, const BorderLine& border);
    static void setBorderStyle(COgXmlElement& element, int style);
    static void writeAlignment(COgXmlElement& element, ParaAlignment alignment, bool rightToLeft);
    static void setShadingPattern(COgXmlElement& element, const CBrushObj& brush);
};

}  // namespace lumvex
