#include "pptx/pptx_writer.h"

#include <algorithm>
#include <vector>

#include "base/job_state.h"
#include "ooxml/media.h"
#include "ooxml/properties.h"
#include "ooxml/theme.h"
#include "pptx/parts.h"
#include "pptx/presentation.h"
#include "pptx/slide.h"
#include "pptx/slide_layouts.h"
#include "pptx/slide_master.h"

namespace lumvex {
namespace pptx {
namespace {

using enum Part::Kind;

/// Writes the slides and returns their relationships, which go into the package later.
std::vector<Relationships> writeSlides(COgXmlPackage& package, const CDocumentBase& document, COgDMLImageList& media) {
    const Part layout{SlideLayout, slideLayoutNumber(document)};
    const int count = document.getPageCount();
    std::vector<Relationships> allRelationships;
    for (int index = 0; index < count && !package.hasFailed(); ++index) {
        const Part slide{Slide, index + 1};
        Relationships& relationships = allRelationships.emplace_back(slide);
        relationships.add(layout);
        writePart(package, slide, "p:sld", [&](COgXmlElement& root) {
            return SlideWriter(document, *document.getPage(index), media, relationships).write(root);
        });
        setJobProgress(progressWindow().after(index + 1, count));
    }
    return allRelationships;
}

void writeDocProps(COgXmlPackage& package) {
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
    writeCoreProperties(package, {{"dc:title", ""},
                                  {"dc:creator", kAuthorName},
                                  {"cp:lastModifiedBy", kAuthorName},
                                  {"cp:revision", 1},
                                  {"dcterms:modified", "2010-06-24T10:54:49Z"}});
}

void writePackageRels(COgXmlPackage& package) {
    Relationships relationships;
    for (const Part::Kind kind : {CoreProperties, AppProperties, Presentation})
        relationships.add({kind});
    relationships.write(package);
}

void declareParts(ContentTypes& types, const COgDMLImageList& media, int slideCount) {
    types.addXmlDefaults();
    media.addImageDefaults(types);
    for (const Part::Kind kind : {AppProperties, CoreProperties, ViewProps, Presentation, TableStyles, PresProps})
        Part{kind}.declareIn(types);
    for (int number = 1; number <= kLayoutCount; ++number)
        Part{SlideLayout, number}.declareIn(types);
    kMasterPart.declareIn(types);
    kThemePart.declareIn(types);
    for (int number = 1; number <= slideCount; ++number)
        Part{Slide, number}.declareIn(types);
}

void writeParts(COgXmlPackage& package, const CDocumentBase& document) {
    COgDMLImageList media;
    const std::vector<Relationships> slideRelationships = writeSlides(package, document, media);
    COgDMLThemeWriter().writeTheme(package, kThemePart.name());
    writeSlideLayouts(package, document);
    writeSlideMaster(package);

    writeSlideLayoutRels(package);
    writeSlideMasterRels(package);
    for (const Relationships& relationships : slideRelationships)
        relationships.write(package);
    writePresentationRels(package, document.getPageCount());

    media.storeImages(package, kMediaFolder);
    writePresentationParts(package, document);
    writeDocProps(package);
    writePackageRels(package);
    writeContentTypes(package, [&](ContentTypes& types) { declareParts(types, media, document.getPageCount()); });
}

}  // namespace
}  // namespace pptx

void CPptxWriter::growSlideSize(SlideSize size) {
    slideSize = {std::max(slideSize.cx, size.cx), std::max(slideSize.cy, size.cy)};
}

SaveResult CPptxWriter::save(const QString& target) const {
    if (getPageCount() == 0)
        return SaveResult::Failed;
    return savePackage(target, kOfficeSizeFloor, [this](COgXmlPackage& package) { pptx::writeParts(package, *this); });
}

}  // namespace lumvex
