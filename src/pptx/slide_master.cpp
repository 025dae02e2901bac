/*
 * Writes the slide masters, their themes and their relationships, numbered by position in the
 * master map. A master gets a white background, its placeholders, the colour map, the list of its
 * layouts and the text styles. writeSlideLayouts has to run first, because the layout list and the
 * relationships are both built from the ranges that it stores in the map. Those two must also
 * agree on the relationship numbers.
 */
#include "pptx/slide_master.h"

#include <utility>

#include "ooxml/dml_color.h"
#include "ooxml/theme.h"
#include "pptx/parts.h"
#include "pptx/placeholder.h"
#include "pptx/shape_tree.h"

namespace lumvex::pptx {
namespace {

using enum LevelStyle::Ink;
using enum PptxPartKind;

/// The themes after the first are called this, "design theme", with a number from 0 on.
constexpr const char* kFurtherThemeName = "디자인 테마";

constexpr ListStyle footerStyle(const char* alignment) {
    return {.everyLevel = {.alignment = alignment, .size = 1200, .ink = Black}};
}

// The three stand in one row, aligned outwards from the centre. The date ends at 457200 + 2133600
// = 2590800, which leaves 533400 before the footer, and the same gap separates the footer from the
// slide number.
constexpr ListStyle kDateStyle = footerStyle("l");
constexpr ListStyle kFooterStyle = footerStyle("ctr");
constexpr ListStyle kSlideNumberStyle = footerStyle("r");

// clang-format off
constexpr Placeholder kPlaceholders[] = {
    {.name = "Title 1", .type = "title",
     .box = {{457200, 274638, 8229600, 1143000}}, .anchor = "ctr", .shrinksText = true, .prompt = Prompt::Title},
    {.name = "Text Placeholder 2", .type = "body", .index = 1,
     .box = {{457200, 1600200, 8229600, 4525963}}, .shrinksText = true, .prompt = Prompt::FiveLevels},
    {.name = "Date Placeholder 3", .type = "dt", .size = "half", .index = 2,
     .box = {{457200, 6356350, 2133600, 365125}}, .anchor = "ctr", .listStyle = &kDateStyle,
     .prompt = Prompt::Date, .fieldId = "{5C1A2B81-1DA3-497E-83CD-70D401AD2C06}"},
    {.name = "Footer Placeholder 4", .type = "ftr", .size = "quarter", .index = 3,
     .box = {{3124200, 6356350, 2895600, 365125}}, .anchor = "ctr", .listStyle = &kFooterStyle},
    {.name = "Slide Number Placeholder 5", .type = "sldNum", .size = "quarter", .index = 4,
     .box = {{6553200, 6356350, 2133600, 365125}}, .anchor = "ctr", .listStyle = &kSlideNumberStyle,
     .prompt = Prompt::SlideNumber, .fieldId = "{9CD56DC7-0AF8-4C3E-9120-C82FF52A6C0B}"},
};

constexpr LevelStyle kTitleLevel{
    .alignment = "ctr", .margin = 0, .indent = 0, .noBullet = true, .size = 4400, .ink = BlackSimSun};

// The position in the array is the level number. A negative indent hangs the bullet to the left of
// the text, at margin plus indent: 0 for level 1, then 742950 - 285750 = 457200, then 914400, one
// step of 457200 a level.
constexpr LevelStyle kBodyLevels[] = {
    {.alignment = "l", .margin = 342900, .indent = -342900, .spaceBefore = 20000,
     .bulletFont = "SimSun", .bullet = "●", .size = 3200, .ink = BlackSimSun},
    {.margin = 742950, .indent = -285750, .bullet = "-", .size = 2800},
    {.margin = 1143000, .indent = -228600, .bullet = "●", .size = 2400},
    {.margin = 1600200, .indent = -228600, .bullet = "-", .size = 2000},
    {.margin = 2057400, .indent = -228600, .bullet = "»"},
};
// clang-format on

constexpr std::pair<const char*, const char*> kColorMap[] = {
    {"bg1", "lt1"},         {"tx1", "dk1"},         {"bg2", "lt2"},         {"tx2", "dk2"},
    {"accent1", "accent1"}, {"accent2", "accent2"}, {"accent3", "accent3"}, {"accent4", "accent4"},
    {"accent5", "accent5"}, {"accent6", "accent6"}, {"hlink", "hlink"},     {"folHlink", "folHlink"},
};

// The names in the table already carry these numbers, so inserting an entry means renaming those
// after it.
void writeMasterPlaceholders(COgXmlElement& tree) {
    for (int number = 0; const Placeholder& placeholder : kPlaceholders)
        writePlaceholderShape(tree, ++number, placeholder, PlaceholderHost::Master);
}

void writeMasterCommonSlide(COgXmlElement& common) {
    writeSolidFill(common.add("p:bg").add("p:bgPr"), "ffffff");
    writeMasterPlaceholders(addShapeTree(common));
}

void writeColorMap(COgXmlElement& map) {
    for (const auto& [role, color] : kColorMap)
        map.addAttribute(role, color);
}

void writeSlideLayoutIdList(COgXmlElement& list, const MasterMapItem& master) {
    // firstId is kept for the master itself, so layout ids begin one above it: from 0x80000000 the
    // first is 0x80000001. The relationship number equals the layout's because
    // writeSlideMasterRels adds the layouts first.
    for (int number = 1; number <= master.layoutCount; ++number)
        list.add("p:sldLayoutId", {{"id", master.firstId + number}, {"r:id", formatRelationshipId(number)}});
}

void writeTextStyles(COgXmlElement& styles) {
    addRootLevelProps(styles.add("p:titleStyle"), 1, kTitleLevel);
    COgXmlElement& body = styles.add("p:bodyStyle");
    for (int level = 0; const LevelStyle& style : kBodyLevels)
        addRootLevelProps(body, ++level, style);
    addPlainTextLevels(styles.add("p:otherStyle"));
}

}  // namespace

void writeThemes(COgXmlPackage& package, const TemplateMaps& maps) {
    for (int number = 1; number <= maps.masterCount(); ++number) {
        COgDMLThemeWriter writer;
        // The first theme keeps the writer's default name, and theme 2 gets the suffix 0.
        if (number > 1)
            writer.name = kFurtherThemeName + QString::number(number - 2);
        writer.writeTheme(package, Part{Theme, number}.name());
    }
}

void writeSlideMasters(COgXmlPackage& package, const TemplateMaps& maps) {
    for (int number = 0; const MasterMapItem& master : maps.masterMap) {
        // Counted before the check below, so that a skipped entry still uses up its number and
        // later masters match their themes and relationships.
        ++number;
        if (!maps.templatePageOf(master))
            continue;
        writePart(package, {SlideMaster, number}, "p:sldMaster", [&](COgXmlElement& root) {
            writeMasterCommonSlide(root.add("p:cSld"));
            writeColorMap(root.add("p:clrMap"));
            writeSlideLayoutIdList(root.add("p:sldLayoutIdLst"), master);
            writeTextStyles(root.add("p:txStyles"));
        });
    }
}

void writeSlideMasterRels(COgXmlPackage& package, const TemplateMaps& maps) {
    for (int number = 0; const MasterMapItem& master : maps.masterMap) {
        Relationships relationships(Part{SlideMaster, ++number});
        // Layouts take relationships 1 to layoutCount and the theme takes the next. Adding the
        // theme first would put the ids in the master's layout list off by one.
        relationships.addEach(SlideLayout, master.layoutCount, master.firstFileNumber);
        relationships.add({Theme, number});
        relationships.write(package);
    }
}

}  // namespace lumvex::pptx
