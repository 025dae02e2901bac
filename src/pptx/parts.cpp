#include "pptx/parts.h"

#include <algorithm>

#include "ooxml/media.h"

namespace lumvex::pptx {
namespace {

using enum PptxPartKind;

struct PartKindInfo {
    PptxPartKind kind{};
    const char* stem = nullptr;
    RelationshipType relationship{};
    const char* contentType = nullptr;
};

constexpr PartKindInfo kPartKinds[] = {
    {AppProperties, "docProps/app", RelationshipType::ExtendedProperties, content_type::kAppProperties},
    {CoreProperties, "docProps/core", RelationshipType::CoreProperties, content_type::kCoreProperties},
    {Theme, "ppt/theme/theme", RelationshipType::Theme, content_type::kTheme},
    {Presentation, "ppt/presentation", RelationshipType::OfficeDocument,
     "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml"},
    {PresProps, "ppt/presProps", RelationshipType::PresProps,
     "application/vnd.openxmlformats-officedocument.presentationml.presProps+xml"},
    {TableStyles, "ppt/tableStyles", RelationshipType::TableStyles,
     "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml"},
    {ViewProps, "ppt/viewProps", RelationshipType::ViewProps,
     "application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml"},
    {SlideMaster, "ppt/slideMasters/slideMaster", RelationshipType::SlideMaster,
     "application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml"},
    {SlideLayout, "ppt/slideLayouts/slideLayout", RelationshipType::SlideLayout,
     "application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml"},
    {Slide, "ppt/slides/slide", RelationshipType::Slide,
     "application/vnd.openxmlformats-officedocument.presentationml.slide+xml"},
};

const PartKindInfo& infoOf(const Part& part) {
    return *std::ranges::find(kPartKinds, part.kind, &PartKindInfo::kind);
}

std::string folderOf(const std::string& partName) {
    return partName.substr(0, partName.rfind('/') + 1);
}

/// The path that leads from `folder` to a part.
std::string relativePath(const std::string& folder, const std::string& partName) {
    if (partName.starts_with(folder))
        return partName.substr(folder.size());
    return "../" + relativePath(folderOf(folder.substr(0, folder.size() - 1)), partName);
}

}  // namespace

std::string Part::name() const {
    return infoOf(*this).stem + (number > 0 ? std::to_string(number) : "") + ".xml";
}

void addOverrideContentType(ContentTypes& types, const Part& part) {
    types.addOverride(part.name(), infoOf(part).contentType);
}

Relationships::Relationships(const Part& source)
    : folder_(folderOf(source.name())), items_(folder_ + "_rels/" + relativePath(folder_, source.name()) + ".rels") {}

void Relationships::add(const Part& target) {
    addRelationship(infoOf(target).relationship, target.name());
}

void Relationships::addEach(PptxPartKind kind, int count, int first) {
    for (int index = 0; index < count; ++index)
        add({kind, first + index});
}

void Relationships::addImage(const COOXImage& media) {
    addRelationship(RelationshipType::Image, kMediaFolder + mediaName(media));
}

void Relationships::addRelationship(RelationshipType type, const std::string& partName) {
    items_.add(type, relativePath(folder_, partName), TargetMode::Internal);
}

}  // namespace lumvex::pptx
