#include "pptx/slide_master.h"

#include <utility>

#include "pptx/parts.h"
#include "pptx/placeholder.h"
#include "pptx/shape_tree.h"
#include "pptx/slide_layouts.h"

namespace lumvex::pptx {
namespace {

using enum LevelStyle::Ink;

constexpr ListStyle footerStyle(const char* alignment) {
    return {.everyLevel = {.alignment = alignment, .size = 1200, .ink = Black}};
}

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

void writeMasterCommonSlide(COgXmlElement& common) {
    common.add("p:bg").add("p:bgPr").add("a:solidFill").add("a:srgbClr", {{"val", "ffffff"}});
    COgXmlElement& tree = addShapeTree(common);
    for (int number = 0; const Placeholder& placeholder : kPlaceholders)
        writePlaceholder(tree, ++number, placeholder, PlaceholderHost::Master);
}

void writeColorMap(COgXmlElement& map) {
    for (const auto& [role, color] : kColorMap)
        map.addAttribute(role, color);
}

void writeSlideLayoutIdList(COgXmlElement& list) {
    for (int number = 1; number <= kLayoutCount; ++number)
        list.add("p:sldLayoutId", {{"id", kMasterId + number}, {"r:id", formatRelationshipId(number)}});
}

void writeTextStyles(COgXmlElement& styles) {
    addRootLevelProps(styles.add("p:titleStyle"), 1, kTitleLevel);
    COgXmlElement& body = styles.add("p:bodyStyle");
    for (int level = 0; const LevelStyle& style : kBodyLevels)
        addRootLevelProps(body, ++level, style);
    addPlainTextLevels(styles.add("p:otherStyle"));
}

}  // namespace

void writeSlideMaster(COgXmlPackage& package) {
    writePart(package, kMasterPart, "p:sldMaster", [](COgXmlElement& root) {
        writeMasterCommonSlide(root.add("p:cSld"));
        writeColorMap(root.add("p:clrMap"));
        writeSlideLayoutIdList(root.add("p:sldLayoutIdLst"));
        writeTextStyles(root.add("p:txStyles"));
    });
}

void writeSlideMasterRels(COgXmlPackage& package) {
    Relationships relationships(kMasterPart);
    for (int number = 1; number <= kLayoutCount; ++number)
        relationships.add({Part::Kind::SlideLayout, number});
    relationships.add(kThemePart);
    relationships.write(package);
}

}  // namespace lumvex::pptx
