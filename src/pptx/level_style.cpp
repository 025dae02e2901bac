#include "pptx/level_style.h"

#include "ooxml/dml_color.h"
#include "ooxml/dml_text.h"

namespace lumvex::pptx {
namespace {

constexpr Emu kRootTabSize = 914400;
constexpr int kPlainTextLevelCount = 5;

constexpr LevelStyle kFirstPlainLevel{
    .alignment = "l", .margin = 0, .indent = 0, .noBullet = true, .size = 1800, .ink = LevelStyle::Ink::BlackSimSun};

void addStyleRunFill(COgXmlElement& run, LevelStyle::Ink ink) {
    if (ink != LevelStyle::Ink::Inherited)
        writeSolidFill(run, "000000");
    if (ink == LevelStyle::Ink::BlackSimSun) {
        run.add("a:latin", {{"typeface", "SimSun"}});
        run.add("a:ea", {{"typeface", "SimSun"}});
    }
}

void addDefRunProps(COgXmlElement& parent, const LevelStyle& style, bool isRoot, bool isFirst) {
    COgXmlElement& run = parent.add("a:defRPr", {{"lang", onlyIf(isRoot, kTemplateLanguage)},
                                                 {"smtClean", onlyIf(isRoot, false)},
                                                 {"sz", style.size},
                                                 {"baseline", onlyIf(isRoot && isFirst, 0)},
                                                 {"b", onlyIf(style.bold)},
                                                 {"cap", onlyIf(style.capitals, "all")}});
    addStyleRunFill(run, style.ink);
}

void addLevel(COgXmlElement& list, int level, const LevelStyle& style, bool isRoot) {
    COgXmlElement& element = list.add(listLevelName(level), {{"algn", style.alignment},
                                                             {"lvl", onlyIf(isRoot && level > 1, level - 1)},
                                                             {"marL", style.margin},
                                                             {"indent", style.indent},
                                                             {"defTabSz", style.tabSize},
                                                             {"rtl", onlyIf(style.rightToLeft)},
                                                             {"eaLnBrk", onlyIf(style.eastAsianLineBreak)},
                                                             {"latinLnBrk", onlyIf(style.latinLineBreak)},
                                                             {"hangingPunct", onlyIf(style.hangingPunctuation)}});
    if (style.spaceBefore)
        element.add("a:spcBef").add("a:spcPct", {{"val", style.spaceBefore}});
    if (style.bulletFont)
        element.add("a:buFont", {{"typeface", style.bulletFont}});
    if (style.noBullet)
        element.add("a:buNone");
    else if (style.bullet)
        element.add("a:buChar", {{"char", style.bullet}});
    addDefRunProps(element, style, isRoot, level == 1);
}

}  // namespace

void addLevelProps(COgXmlElement& list, int level, const LevelStyle& style) {
    addLevel(list, level, style, /*isRoot=*/false);
}

void addRootLevelProps(COgXmlElement& list, int level, LevelStyle style) {
    style.tabSize = kRootTabSize;
    addLevel(list, level, style, /*isRoot=*/true);
}

void addPlainTextLevels(COgXmlElement& list) {
    addRootLevelProps(list, 1, kFirstPlainLevel);
    for (int level = 2; level <= kPlainTextLevelCount; ++level)
        addRootLevelProps(list, level, {.margin = (level - 1) * kLevelStep, .indent = 0});
}

}  // namespace lumvex::pptx
