#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "image/oox_image.h"
#include "ooxml/package.h"

namespace lumvex {

/// The content types of the parts that all Office formats have.
namespace content_type {

inline constexpr const char* kAppProperties = "application/vnd.openxmlformats-officedocument.extended-properties+xml";
inline constexpr const char* kCoreProperties = "application/vnd.openxmlformats-package.core-properties+xml";
inline constexpr const char* kTheme = "application/vnd.openxmlformats-officedocument.theme+xml";

}  // namespace content_type

/// The entries of "[Content_Types].xml", written in the order in which they are added.
class ContentTypes {
public:
    explicit ContentTypes(COgXmlElement& root) : root_(root) {}

    /// Declares the extensions "rels" and "xml".
    void addXmlDefaults();
    /// Declares the extension of an image format, unless it is declared already or Office has no type for it.
    void addImageDefault(MediaType type);
    /// Declares one part, named as in the package.
    void addOverride(std::string_view partName, std::string_view contentType);

private:
    void addDefault(const char* extension, const char* contentType);

    COgXmlElement& root_;
    std::vector<MediaType> imageTypes_;
};

/// Writes "[Content_Types].xml" with the entries that `declare` adds.
void writeContentTypes(COgXmlPackage& package, const std::function<void(ContentTypes&)>& declare);

}  // namespace lumvex
