#include "pptx/placeholder.h"

#include <algorithm>

#include "ooxml/dml_geometry.h"
#include "pptx/shape_tree.h"

namespace lumvex::pptx {
namespace {

constexpr const char* kAlternativeLanguage = "en-US";
constexpr Emu kSideInset = 91440;
constexpr Emu kTopInset = 45720;
constexpr int kDeepestLevel = 9;

constexpr const char* kLevelPrompts[] = {
    "Click to edit Master text styles", "Second level", "Third level", "Fourth level", "Fifth level",
};

void writeNvSpPr(COgXmlElement& element, int id, const Placeholder& placeholder) {
    element.addEmpty("p:cNvPr", {{"id", id}, {"name", placeholder.name}});
    element.add("p:cNvSpPr").addEmpty("a:spLocks", {{"noGrp", true}});
    element.add("p:nvPr").addEmpty("p:ph", {{"type", placeholder.type},
                                            {"sz", placeholder.size},
                                            {"orient", onlyIf(placeholder.vertical, "vert")},
                                            {"idx", placeholder.index}});
}

void writeShapeProps(COgXmlElement& element, const PlaceholderBox& box, PlaceholderHost host) {
    const COgDMLShapeProperties properties{
        .offset = EmuPoint{box.x, box.y}, .extent = EmuSize{box.cx, box.cy}, .presetGeometry = COgDMLPresetGeometry{}};
    writeTransform(element, properties);
    if (host == PlaceholderHost::Master)
        writePresetGeometry(element, properties);
}

void addBodyProps(COgXmlElement& body, const Placeholder& placeholder, PlaceholderHost host) {
    COgXmlElement& element = body.add("a:bodyPr");
    if (host == PlaceholderHost::Master) {
        element.addAttributes({{"vert", "horz"},
                               {"lIns", kSideInset},
                               {"tIns", kTopInset},
                               {"rIns", kSideInset},
                               {"bIns", kTopInset},
                               {"rtlCol", false}});
    }
    element.addAttributes({{"vert", onlyIf(placeholder.vertical, "eaVert")}, {"anchor", placeholder.anchor}});
    if (placeholder.shrinksText)
        element.add("a:normAutofit");
}

void addLevels(COgXmlElement& list, const ListStyle& style) {
    const int levelCount = style.nineLevels ? kDeepestLevel : 1;
    for (int depth = 0; depth < levelCount; ++depth) {
        LevelStyle level = style.everyLevel;
        if (style.steppedMargin)
            level.margin = depth * kLevelStep;
        if (const int size = style.sizes[std::min<std::size_t>(depth, style.sizes.size() - 1)]; size != 0)
            level.size = size;
        addLevelProps(list, depth + 1, level);
    }
}

/// Fills a run or a field.
void addText(COgXmlElement& run, const char* text) {
    run.addEmpty(
        "a:rPr",
        {{"lang", kTemplateLanguage}, {"altLang", kAlternativeLanguage}, {"dirty", false}, {"smtClean", false}});
    run.add("a:t").addText(text);
}

COgXmlElement& addLevelPrompt(COgXmlElement& body, std::size_t depth) {
    COgXmlElement& paragraph = body.add("a:p");
    paragraph.add("a:pPr", {{"lvl", depth}});
    addText(paragraph.add("a:r"), kLevelPrompts[depth]);
    return paragraph;
}

void addEndParaRunProps(COgXmlElement& paragraph) {
    paragraph.addEmpty("a:endParaRPr", {{"lang", kTemplateLanguage}, {"altLang", kAlternativeLanguage}});
}

void addPrompt(COgXmlElement& body, const Placeholder& placeholder) {
    if (placeholder.prompt == Prompt::OneLevel) {
        addLevelPrompt(body, 0);
        return;
    }
    if (placeholder.prompt == Prompt::FiveLevels) {
        constexpr std::size_t kLast = std::size(kLevelPrompts) - 1;
        for (std::size_t depth = 0; depth < kLast; ++depth)
            addLevelPrompt(body, depth);
        addEndParaRunProps(addLevelPrompt(body, kLast));
        return;
    }

    COgXmlElement& paragraph = body.add("a:p");
    const auto addField = [&](const char* type, const char* text) {
        addText(paragraph.add("a:fld", {{"id", placeholder.fieldId}, {"type", type}}), text);
    };
    switch (placeholder.prompt) {
        case Prompt::Title: addText(paragraph.add("a:r"), "Click to edit Master title style"); break;
        case Prompt::Subtitle: addText(paragraph.add("a:r"), "Click to edit Master subtitle style"); break;
        case Prompt::Date: addField("datetimeFigureOut", "2007-07-13"); break;
        case Prompt::SlideNumber: addField("slidenum", "‹#›"); break;
        default: break;
    }
    addEndParaRunProps(paragraph);
}

}  // namespace

void writePlaceholder(COgXmlElement& tree, int number, const Placeholder& placeholder, PlaceholderHost host) {
    COgXmlElement& shape = tree.add("p:sp");
    writeNvSpPr(shape.add("p:nvSpPr"), kShapeTreeId + number, placeholder);
    COgXmlElement& properties = shape.add("p:spPr");
    if (placeholder.box)
        writeShapeProps(properties, *placeholder.box, host);

    COgXmlElement& body = shape.add("p:txBody");
    addBodyProps(body, placeholder, host);
    if (placeholder.listStyle)
        addLevels(body.add("a:lstStyle"), *placeholder.listStyle);
    else if (host != PlaceholderHost::LayoutWithoutListStyles)
        body.add("a:lstStyle");
    addPrompt(body, placeholder);
}

}  // namespace lumvex::pptx
