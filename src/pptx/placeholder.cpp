#include "pptx/placeholder.h"

#include <algorithm>

#include "ooxml/dml_geometry.h"
#include "ooxml/dml_writer.h"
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

void writePlaceholder(COgXmlElement& parent, const Placeholder& placeholder) {
    parent.addEmpty("p:ph", {{"type", placeholder.type},
                             {"sz", placeholder.size},
                             {"orient", onlyIf(placeholder.vertical, "vert")},
                             {"idx", placeholder.index}});
}

void writeNvSpPr(COgXmlElement& element, int id, const Placeholder& placeholder) {
    writeCNvPr(element, id, placeholder.name);
    writeShapeLocks(element.add("p:cNvSpPr"), {.noGroup = true});
    writePlaceholder(element.add("p:nvPr"), placeholder);
}

void addShapeGeometry(COgXmlElement& element, const PlaceholderBox& box, PlaceholderHost host) {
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

void addRunProps(COgXmlElement& run) {
    run.addEmpty(
        "a:rPr",
        {{"lang", kTemplateLanguage}, {"altLang", kAlternativeLanguage}, {"dirty", false}, {"smtClean", false}});
}

void addEndParaRunProps(COgXmlElement& paragraph) {
    paragraph.addEmpty("a:endParaRPr", {{"lang", kTemplateLanguage}, {"altLang", kAlternativeLanguage}});
}

void addPromptRun(COgXmlElement& paragraph, const char* text) {
    COgXmlElement& run = paragraph.add("a:r");
    addRunProps(run);
    run.add("a:t").addText(text);
}

void writeField(COgXmlElement& paragraph, const char* id, const char* type, const char* text) {
    COgXmlElement& field = paragraph.add("a:fld", {{"id", id}, {"type", type}});
    addRunProps(field);
    field.add("a:t").addText(text);
}

COgXmlElement& addLevelPrompt(COgXmlElement& body, std::size_t depth) {
    COgXmlElement& paragraph = body.add("a:p");
    paragraph.add("a:pPr", {{"lvl", depth}});
    addPromptRun(paragraph, kLevelPrompts[depth]);
    return paragraph;
}

void addFiveLevelPrompts(COgXmlElement& body) {
    constexpr std::size_t kLast = std::size(kLevelPrompts) - 1;
    for (std::size_t depth = 0; depth < kLast; ++depth)
        addLevelPrompt(body, depth);
    addEndParaRunProps(addLevelPrompt(body, kLast));
}

void addOneLinePrompt(COgXmlElement& body, const Placeholder& placeholder) {
    COgXmlElement& paragraph = body.add("a:p");
    switch (placeholder.prompt) {
        case Prompt::Title: addPromptRun(paragraph, "Click to edit Master title style"); break;
        case Prompt::Subtitle: addPromptRun(paragraph, "Click to edit Master subtitle style"); break;
        case Prompt::Date: writeField(paragraph, placeholder.fieldId, "datetimeFigureOut", "2007-07-13"); break;
        case Prompt::SlideNumber: writeField(paragraph, placeholder.fieldId, "slidenum", "‹#›"); break;
        default: break;
    }
    addEndParaRunProps(paragraph);
}

void writeTextBody(COgXmlElement& body, const Placeholder& placeholder, PlaceholderHost host) {
    addBodyProps(body, placeholder, host);
    if (placeholder.listStyle)
        addLevels(body.add("a:lstStyle"), *placeholder.listStyle);
    else if (host != PlaceholderHost::LayoutWithoutListStyles)
        body.add("a:lstStyle");

    switch (placeholder.prompt) {
        case Prompt::OneLevel: addLevelPrompt(body, 0); break;
        case Prompt::FiveLevels: addFiveLevelPrompts(body); break;
        default: addOneLinePrompt(body, placeholder); break;
    }
}

}  // namespace

void writePlaceholderShape(COgXmlElement& tree, int number, const Placeholder& placeholder, PlaceholderHost host) {
    COgXmlElement& shape = tree.add("p:sp");
    writeNvSpPr(shape.add("p:nvSpPr"), kShapeTreeId + number, placeholder);
    COgXmlElement& properties = shape.add("p:spPr");
    if (placeholder.box)
        addShapeGeometry(properties, *placeholder.box, host);
    writeTextBody(shape.add("p:txBody"), placeholder, host);
}

}  // namespace lumvex::pptx
