/*
 * Builds the package part that gives the other parts their types, by file extension or by part
 * name. The writer opens the part and hands a ContentTypes to the caller's function, whose calls
 * append straight to the root element.
 */
#include "ooxml/content_types.h"

#include <algorithm>

namespace lumvex {
namespace {

struct ImageDefault {
    MediaType type{};
    const char* extension = nullptr;
    const char* contentType = nullptr;
};

constexpr ImageDefault kImageDefaults[] = {
    {MediaType::Jpeg, "jpeg", "image/jpeg"}, {MediaType::Gif, "gif", "image/gif"},
    {MediaType::Png, "png", "image/png"},    {MediaType::Tiff, "tiff", "image/tiff"},
    {MediaType::Wmf, "wmf", "image/x-wmf"},  {MediaType::Emf, "emf", "image/x-emf"},
    {MediaType::Pict, "pict", "image/pict"},
};

}  // namespace

void ContentTypes::addXmlDefaults() {
    addDefault("rels", "application/vnd.openxmlformats-package.relationships+xml");
    addDefault("xml", "application/xml");
}

void ContentTypes::addImageDefault(MediaType type) {
    const auto* entry = std::ranges::find(kImageDefaults, type, &ImageDefault::type);
    // An extension may be declared only once, so a second Png adds nothing, and neither does a
    // type that the table lacks.
    if (entry != std::end(kImageDefaults) && std::ranges::count(imageTypes_, type) == 0) {
        imageTypes_.push_back(type);
        addDefault(entry->extension, entry->contentType);
    }
}

void ContentTypes::addOverride(std::string_view partName, std::string_view contentType) {
    // Part names are absolute here: "word/document.xml" is written as "/word/document.xml".
    root_.add("Override", {{"PartName", std::string("/").append(partName)}, {"ContentType", contentType}});
}

void ContentTypes::addDefault(const char* extension, const char* contentType) {
    root_.add("Default", {{"Extension", extension}, {"ContentType", contentType}});
}

void writeContentTypes(COgXmlPackage& package, const std::function<void(ContentTypes&)>& declare) {
    package.writeXmlPart("[Content_Types].xml", "Types", {xmlns::kContentTypes}, [&](COgXmlElement& root) {
        // Refers to `root`, so `declare` must not keep it beyond the call.
        ContentTypes types(root);
        declare(types);
    });
}

}  // namespace lumvex
