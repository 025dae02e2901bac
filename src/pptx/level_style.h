#pragma once

#include <optional>

#include "ooxml/dml_units.h"
#include "ooxml/xml_element.h"

namespace lumvex::pptx {

/// The language of all text in the master and the layouts.
constexpr const char* kTemplateLanguage = "ko-KR";

/// How much further in each level of a plain list starts.
constexpr Emu kLevelStep = 457200;

/// The look of one outline level in the master or a layout. What is not set is inherited.
struct LevelStyle {
    enum class Ink { Inherited, Black, BlackSimSun };

    const char* alignment = nullptr;
    std::optional<Emu> margin{};
    std::optional<Emu> indent{};
    std::optional<Emu> tabSize{};
    bool rightToLeft = false;
    bool eastAsianLineBreak = false;
    bool latinLineBreak = false;
    bool hangingPunctuation = false;
    std::optional<int> spaceBefore{};  ///< in thousandths of a percent
    bool noBullet = false;
    const char* bulletFont = nullptr;
    const char* bullet = nullptr;

    std::optional<int> size{};  ///< in hundredths of a point
    bool bold = false;
    bool capitals = false;
    Ink ink = Ink::Inherited;
};

/// Appends the element of a level, from 1 to 9, to the list style of a placeholder.
void addLevelProps(COgXmlElement& list, int level, const LevelStyle& style);

/// Appends a level to one of the presentation's text styles. As the root of all inheritance it also states the tab
/// size, the language and the baseline.
void addRootLevelProps(COgXmlElement& list, int level, LevelStyle style);

/// Appends the five levels of the style of text outside placeholders.
void addPlainTextLevels(COgXmlElement& list);

}  // namespace lumvex::pptx
