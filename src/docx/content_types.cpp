#include "docx/content_types.h"

#include <string>

#include "docx/part_names.h"
#include "ooxml/properties.h"

namespace lumvex::docx {
namespace {

struct WordPart {
    const char* path;
    const char* kind;  ///< what sets its content type apart
};

/// The order in which documents declare the image formats that they hold.
constexpr MediaType kImageTypes[] = {MediaType::Jpeg, MediaType::Png,  MediaType::Gif, MediaType::Wmf,
                                     MediaType::Emf,  MediaType::Tiff, MediaType::Pict};

constexpr WordPart kWordParts[] = {
    {kStylesPath, "styles"},          {kSettingsPath, "settings"},   {kWebSettingsPath, "webSettings"},
    {kDocumentPath, "document.main"}, {kFontTablePath, "fontTable"},
};

std::string wordContentType(const std::string& kind) {
    return "application/vnd.openxmlformats-officedocument.wordprocessingml." + kind + "+xml";
}

void declareOptionalPart(ContentTypes& types, const CXmlRelItem& item) {
    switch (item.type) {
        case RelationshipType::Numbering:
            return types.addOverride(partName(kNumberingPath), wordContentType("numbering"));
        case RelationshipType::Header: return types.addOverride(partName(item.target), wordContentType("header"));
        case RelationshipType::Footer: return types.addOverride(partName(item.target), wordContentType("footer"));
        case RelationshipType::Theme: return types.addOverride(partName(kThemePath), content_type::kTheme);
        default: return;
    }
}

}  // namespace

void declareContentTypes(ContentTypes& types, const COgDMLImageList& images, const CXmlRelItemArray& relationships) {
    for (const MediaType type : kImageTypes) {
        if (images.holds(type))
            types.addImageDefault(type);
    }
    types.addXmlDefaults();
    types.addOverride(kAppPropertiesPart, content_type::kAppProperties);
    types.addOverride(kCorePropertiesPart, content_type::kCoreProperties);
    for (const WordPart& part : kWordParts)
        types.addOverride(partName(part.path), wordContentType(part.kind));
    for (const CXmlRelItem& item : relationships.items())
        declareOptionalPart(types, item);
}

}  // namespace lumvex::docx
