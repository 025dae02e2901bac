#include "pptx/presentation.h"

#include <algorithm>

#include "pptx/level_style.h"
#include "pptx/parts.h"
#include "pptx/slide_limits.h"

namespace lumvex::pptx {
namespace {

using enum PptxPartKind;

constexpr int kFirstSlideId = 256;
constexpr EmuSize kNotesSize{6858000, 9144000};
constexpr Emu kGridSpacing = 73736200;

void addScale(COgXmlElement& view, int percent) {
    COgXmlElement& scale = view.add("p:scale");
    for (const char* axis : {"a:sx", "a:sy"})
        scale.add(axis, {{"n", percent}, {"d", 100}});
}

void addOrigin(COgXmlElement& view, int x, int y) {
    view.add("p:origin", {{"x", x}, {"y", y}});
}

void writeNormalViewProps(COgXmlElement& root) {
    COgXmlElement& normal = root.add("p:normalViewPr", {{"showOutlineIcons", false}});
    normal.add("p:restoredLeft", {{"sz", 15620}});
    normal.add("p:restoredTop", {{"sz", 94660}});
}

void writeSlideViewProps(COgXmlElement& root) {
    COgXmlElement& slide = root.add("p:slideViewPr").add("p:cSldViewPr");
    COgXmlElement& view = slide.add("p:cViewPr", {{"varScale", true}});
    addScale(view, 51);
    addOrigin(view, -660, -84);

    COgXmlElement& guides = slide.add("p:guideLst");
    guides.add("p:guide", {{"orient", "horz"}, {"pos", 2160}});
    guides.add("p:guide", {{"pos", 2880}});
}

void writeNotesTextViewProps(COgXmlElement& root) {
    COgXmlElement& view = root.add("p:notesTextViewPr").add("p:cViewPr");
    addScale(view, 100);
    addOrigin(view, 0, 0);
}

void writeSlideMasterIdList(COgXmlElement& list, const TemplateMaps& maps) {
    for (int relationship = 0; const MasterMapItem& master : maps.masterMap)
        list.add("p:sldMasterId", {{"id", master.firstId}, {"r:id", formatRelationshipId(++relationship)}});
}

void writeSlideIdList(COgXmlElement& list, int slideCount, int firstRelationship) {
    for (int index = 0; index < slideCount; ++index)
        list.add("p:sldId", {{"id", kFirstSlideId + index}, {"r:id", formatRelationshipId(firstRelationship + index)}});
}

void writeDefaultTextStyle(COgXmlElement& style) {
    style.add("a:defPPr").add("a:defRPr", {{"lang", kTemplateLanguage}});
    addPlainTextLevels(style);
}

}  // namespace

EmuSize boundedSlideSize(const CDocumentBase& document) {
    const auto bounded = [](Emu side) { return std::clamp(side, kMinSlideSide, kMaxSlideSide); };
    return {bounded(document.getSlideSize().cx), bounded(document.getSlideSize().cy)};
}

void writeTableStylesPart(COgXmlPackage& package) {
    package.writeXmlPart(Part{TableStyles}.name(), "a:tblStyleLst",
                         {xmlns::kA, {"def", "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"}});
}

void writePresPropsPart(COgXmlPackage& package) {
    writePart(package, {PresProps}, "p:presentationPr", [](COgXmlElement&) {});
}

void writeViewPropsPart(COgXmlPackage& package) {
    writePart(package, {ViewProps}, "p:viewPr", [](COgXmlElement& root) {
        writeNormalViewProps(root);
        writeSlideViewProps(root);
        writeNotesTextViewProps(root);
        root.add("p:gridSpacing", {{"cx", kGridSpacing}, {"cy", kGridSpacing}});
    });
}

void writePresentationPart(COgXmlPackage& package, const CDocumentBase& document, const TemplateMaps& maps) {
    const EmuSize size = boundedSlideSize(document);
    writePart(package, {Presentation}, "p:presentation", [&](COgXmlElement& root) {
        root.addAttribute("saveSubsetFonts", true);
        writeSlideMasterIdList(root.add("p:sldMasterIdLst"), maps);
        writeSlideIdList(root.add("p:sldIdLst"), document.getPageCount(), maps.masterCount() + 1);
        root.add("p:sldSz", {{"cx", size.cx}, {"cy", size.cy}, {"type", "custom"}});
        root.add("p:notesSz", {{"cx", kNotesSize.cx}, {"cy", kNotesSize.cy}});
        writeDefaultTextStyle(root.add("p:defaultTextStyle"));
    });
}

void writePresentationRels(COgXmlPackage& package, const CDocumentBase& document, const TemplateMaps& maps) {
    Relationships relationships(Part{Presentation});
    relationships.addEach(SlideMaster, maps.masterCount());
    relationships.addEach(Slide, document.getPageCount());
    relationships.addEach(Theme, maps.masterCount());
    for (const PptxPartKind kind : {PresProps, ViewProps, TableStyles})
        relationships.add({kind});
    relationships.write(package);
}

}  // namespace lumvex::pptx
