#include "pptx/presentation.h"

#include <algorithm>

#include "pptx/level_style.h"
#include "pptx/parts.h"
#include "pptx/slide_master.h"

namespace lumvex::pptx {
namespace {

using enum Part::Kind;

constexpr Emu kMinSlideSide = 914400;
constexpr Emu kMaxSlideSide = 51206400;
constexpr int kFirstSlideId = 256;

// The presentation's relationships start with the master and go on with the slides.
constexpr int kMasterRelationship = 1;
constexpr int kFirstSlideRelationship = 2;

void addZoomAndOrigin(COgXmlElement& view, int percent, EmuPoint origin) {
    COgXmlElement& scale = view.add("p:scale");
    for (const char* axis : {"a:sx", "a:sy"})
        scale.add(axis, {{"n", percent}, {"d", 100}});
    view.add("p:origin", {{"x", origin.x}, {"y", origin.y}});
}

void writeViewProps(COgXmlElement& root) {
    COgXmlElement& normal = root.add("p:normalViewPr", {{"showOutlineIcons", false}});
    normal.add("p:restoredLeft", {{"sz", 15620}});
    normal.add("p:restoredTop", {{"sz", 94660}});

    COgXmlElement& slide = root.add("p:slideViewPr").add("p:cSldViewPr");
    addZoomAndOrigin(slide.add("p:cViewPr", {{"varScale", true}}), 51, {-660, -84});
    COgXmlElement& guides = slide.add("p:guideLst");
    guides.add("p:guide", {{"orient", "horz"}, {"pos", 2160}});
    guides.add("p:guide", {{"pos", 2880}});

    addZoomAndOrigin(root.add("p:notesTextViewPr").add("p:cViewPr"), 100, {0, 0});
    root.add("p:gridSpacing", {{"cx", 73736200}, {"cy", 73736200}});
}

void writePresentation(COgXmlElement& root, const CDocumentBase& document) {
    root.addAttribute("saveSubsetFonts", true);
    root.add("p:sldMasterIdLst")
        .add("p:sldMasterId", {{"id", kMasterId}, {"r:id", formatRelationshipId(kMasterRelationship)}});
    COgXmlElement& slides = root.add("p:sldIdLst");
    for (int index = 0; index < document.getPageCount(); ++index) {
        slides.add("p:sldId",
                   {{"id", kFirstSlideId + index}, {"r:id", formatRelationshipId(kFirstSlideRelationship + index)}});
    }

    const EmuSize size = boundedSlideSize(document);
    root.add("p:sldSz", {{"cx", size.cx}, {"cy", size.cy}, {"type", "custom"}});
    root.add("p:notesSz", {{"cx", 6858000}, {"cy", 9144000}});

    COgXmlElement& style = root.add("p:defaultTextStyle");
    style.add("a:defPPr").add("a:defRPr", {{"lang", kTemplateLanguage}});
    addPlainTextLevels(style);
}

}  // namespace

EmuSize boundedSlideSize(const CDocumentBase& document) {
    const auto bounded = [](Emu side) { return std::clamp(side, kMinSlideSide, kMaxSlideSide); };
    return {bounded(document.getSlideSize().cx), bounded(document.getSlideSize().cy)};
}

void writePresentationParts(COgXmlPackage& package, const CDocumentBase& document) {
    package.writeXmlPart(Part{TableStyles}.name(), "a:tblStyleLst",
                         {xmlns::kA, {"def", "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"}});
    writePart(package, {PresProps}, "p:presentationPr", [](COgXmlElement&) {});
    writePart(package, {ViewProps}, "p:viewPr", writeViewProps);
    writePart(package, {Presentation}, "p:presentation",
              [&](COgXmlElement& root) { writePresentation(root, document); });
}

void writePresentationRels(COgXmlPackage& package, int slideCount) {
    Relationships relationships(Part{Presentation});
    relationships.add(kMasterPart);
    for (int number = 1; number <= slideCount; ++number)
        relationships.add({Slide, number});
    for (const Part& part : {kThemePart, Part{PresProps}, Part{ViewProps}, Part{TableStyles}})
        relationships.add(part);
    relationships.write(package);
}

}  // namespace lumvex::pptx
