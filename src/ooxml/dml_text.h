#pragma once

#include <QString>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ooxml/dml_paint.h"

// The DrawingML records of a shape's text. Font sizes and spacings are in hundredths of a point.

namespace lumvex {

class COgXmlElement;

/// The limits of the schema.
constexpr int kMinTextSize = 100;
constexpr int kMaxTextSize = 400000;
constexpr int kMaxTextSpacing = 158400;
constexpr Emu kMaxTextMargin = 51206400;

constexpr int clampFontSize(int size) {
    return std::clamp(size, kMinTextSize, kMaxTextSize);
}

/// The element that styles one level of a list, from 1 to 9.
inline std::string listLevelName(int level) {
    return "a:lvl" + std::to_string(level) + "pPr";
}

struct COgDMLFont {
    QString typeface{};
    std::optional<int> pitchFamily{};
    std::optional<int> charset{};
};

/// Run properties.
struct COgDMLTextRunPro {
    std::string lang{};
    std::string altLang{};
    bool dirty = false;
    bool smtClean = false;
    std::optional<int> size{};
    std::optional<int> baseline{};
    std::string underline{};
    bool italic = false;
    bool bold = false;
    bool strike = false;                ///< yields to `line`
    std::optional<BgrColor> color = 0;  ///< yields to `fill`
    std::optional<COgDMLFont> latin{};
    std::optional<COgDMLFont> ea{};
    std::optional<COgDMLFont> cs{};
    std::optional<COgDMLLine> line{};
    std::optional<COgDMLFill> fill{};
    std::optional<COgDMLEffectList> effects{};
};

struct COgDMLTextRun {
    std::optional<COgDMLTextRunPro> properties{};
    QString text{};
    bool lineBreak = false;  ///< a break has no text
};

struct COgDMLBulletAutoNum {
    std::string type = "arabicPeriod";
    std::optional<int> startAt{};
};

/// Paragraph properties.
struct COgDMLParagraphPro {
    std::optional<Emu> leftMargin{};
    std::optional<Emu> indent{};
    std::optional<Emu> defaultTabSize{};
    bool latinLineBreak = true;
    std::optional<int> level{};
    std::string alignment{};

    double lineSpacing = 0;  ///< 0 is not set
    bool lineSpacingInPercent = false;
    std::optional<double> spaceBefore{};
    std::optional<double> spaceAfter{};

    bool noBullet = true;  ///< overrides the other bullet settings
    std::optional<BgrColor> bulletColor{};
    QString bulletTypeface{};
    std::optional<COgDMLBulletAutoNum> autoNumbering{};
    QChar bulletCharacter{};  ///< yields to `autoNumbering`

    COgXmlElement* tabList = nullptr;  ///< a detached "a:tabLst"; writing grafts it, so that can happen only once
    std::optional<COgDMLTextRunPro> defaultRunProperties{};
};

struct COgDMLField : COgDMLTextRun {
    std::string id{};
    std::string type{};
    std::optional<COgDMLParagraphPro> paragraphProperties{};
};

struct COgDMLParagraph {
    std::optional<COgDMLParagraphPro> properties{};
    std::vector<COgDMLTextRun> runs{};
    std::optional<COgDMLField> field{};  ///< takes the place of the runs
    std::optional<COgDMLTextRunPro> endRunProperties{};
};

struct COgDMLListLevelTextStyle : COgDMLParagraphPro {
    std::optional<int> levelNumber{};  ///< 1 to 9; a style without one is not written
};

struct COgDMLListStyle {
    std::vector<COgDMLListLevelTextStyle> levels{};
};

struct COgDMLShapeAdjustValue {
    std::string name{};
    std::string formula{};
};

struct COgDMLBodyProperties {
    enum class Autofit { None = 0, Normal = 1, Shape = 2 };

    std::string wrap{};
    std::optional<Emu> leftInset{};
    std::optional<Emu> topInset{};
    std::optional<Emu> rightInset{};
    std::optional<Emu> bottomInset{};
    bool rightToLeftColumns = false;
    std::string verticalText{};
    std::string anchor{};
    std::string warpPreset{};
    std::vector<COgDMLShapeAdjustValue> warpAdjustValues{};
    Autofit autofit = Autofit::None;
};

struct COgDMLTextBody {
    COgDMLBodyProperties bodyProperties{};
    std::optional<COgDMLListStyle> listStyle{};
    std::vector<COgDMLParagraph> paragraphs{};
};

}  // namespace lumvex
