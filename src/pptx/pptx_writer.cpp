#include "pptx/pptx_writer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ooxml/media.h"
#include "ooxml/properties.h"
#include "pptx/parts.h"
#include "pptx/presentation.h"
#include "pptx/slide.h"
#include "pptx/slide_layouts.h"
#include "pptx/slide_master.h"

namespace lumvex {
namespace pptx {
namespace {

using enum PptxPartKind;

constexpr const char* kDocumentDate = "2010-06-24T10:54:49Z";

void writeAppProps(COgXmlPackage& package) {
    writeAppProperties(package, [](COgXmlElement& root) {
        root.addTextElements({
            {"TotalTime", 0},
            {"Words", 0},
            {"Application", kApplicationName},
            {"PresentationFormat", "On-screen Show"},
            {"Paragraphs", 0},
            {"Slides", 1},
            {"Notes", 0},
            {"HiddenSlides", 0},
            {"MMClips", 0},
        });
        addHeadingsAndTitles(root, {{"Theme", 0}, {"Slide Titles", 1}}, {"Title text"});
        root.addTextElements({{"Company", kCompanyName}, {"SharedDoc", "false"}});
    });
}

void writeCoreProps(COgXmlPackage& package) {
    writeCoreProperties(package, {{"dc:title", ""},
                                  {"dc:creator", kAuthorName},
                                  {"cp:lastModifiedBy", kAuthorName},
                                  {"cp:revision", 1},
                                  {"dcterms:modified", kDocumentDate}});
}

void writePackageRels(COgXmlPackage& package) {
    Relationships relationships;
    for (const PptxPartKind kind : {CoreProperties, AppProperties, Presentation})
        relationships.add({kind});
    relationships.write(package);
}

void declareContentTypes(ContentTypes& types, const COgDMLImageList& images, const TemplateMaps& maps, int slideCount) {
    types.addXmlDefaults();
    images.addImageDefaults(types);
    for (const PptxPartKind kind : {AppProperties, CoreProperties, ViewProps, Presentation, TableStyles, PresProps})
        addOverrideContentType(types, {kind});

    const std::pair<PptxPartKind, int> numberedParts[] = {{SlideLayout, maps.layoutCount()},
                                                          {SlideMaster, maps.masterCount()},
                                                          {Theme, maps.masterCount()},
                                                          {Slide, slideCount}};
    for (const auto& [kind, count] : numberedParts) {
        for (int number = 1; number <= count; ++number)
            addOverrideContentType(types, {kind, number});
    }
}

/// Writes everything under "ppt/".
void writePresentationParts(COgXmlPackage& package, CDocumentBase& document, COgDMLImageList& images,
                            TemplateMaps& maps) {
    const std::vector<SlideMedia> slides = writeSlides(package, document, images);
    maps.registerFirstSlideLayout();
    writeThemes(package, maps);
    writeSlideLayouts(package, maps);
    writeSlideMasters(package, maps);

    writeSlideLayoutRels(package, maps);
    writeSlideMasterRels(package, maps);
    writeSlideRels(package, slides, maps);
    writePresentationRels(package, document, maps);

    images.storeImages(package, kMediaFolder);
    writeTableStylesPart(package);
    writePresPropsPart(package);
    writeViewPropsPart(package);
    writePresentationPart(package, document, maps);
}

void writeParts(COgXmlPackage& package, CDocumentBase& document) {
    COgDMLImageList images;
    TemplateMaps maps(document);
    writePresentationParts(package, document, images, maps);
    writeAppProps(package);
    writeCoreProps(package);
    writePackageRels(package);
    writeContentTypes(package,
                      [&](ContentTypes& types) { declareContentTypes(types, images, maps, document.getPageCount()); });
}

}  // namespace
}  // namespace pptx

void CPptxWriter::growSlideSize(SlideSize size) {
    slideSize = {std::max(slideSize.cx, size.cx), std::max(slideSize.cy, size.cy)};
}

SaveResult CPptxWriter::save(const QString& target) {
    if (getPageCount() == 0)
        return SaveResult::Failed;
    return savePackage(target, kOfficeSizeFloor, [this](COgXmlPackage& package) { pptx::writeParts(package, *this); });
}

}  // namespace lumvex
