#pragma once

#include <string>

#include "ooxml/content_types.h"
#include "ooxml/relationships.h"

namespace lumvex::pptx {

/// One of the XML parts of a presentation.
struct Part {
    enum class Kind {
        AppProperties,
        CoreProperties,
        Presentation,
        PresProps,
        TableStyles,
        ViewProps,
        Theme,
        SlideMaster,
        SlideLayout,
        Slide,
    };

    Kind kind{};
    int number = 0;  ///< from 1, for the kinds of which there can be several

    /// Its name in the package, such as "ppt/slides/slide3.xml".
    std::string name() const;
    void declareIn(ContentTypes& types) const;
};

/// Every presentation has one master, and that has one theme.
constexpr Part kMasterPart{Part::Kind::SlideMaster, 1};
constexpr Part kThemePart{Part::Kind::Theme, 1};

constexpr const char* kMediaFolder = "ppt/media/";

/// The relationships of one part, or of the package as a whole.
class Relationships {
public:
    Relationships() : items_(kPackageRelationshipsPart) {}
    explicit Relationships(const Part& source);

    /// Each returns the id of the new relationship.
    std::string add(const Part& target);
    std::string addImage(const COOXImage& media);

    void write(COgXmlPackage& package) const { items_.write(package); }

private:
    std::string add(RelationshipType type, const std::string& partName);

    std::string folder_;  ///< of the source part, with its closing "/"
    CXmlRelItemArray items_;
};

/// Writes a PresentationML part under a root that declares the usual prefixes. `build` is as for `writeXmlPart`.
template <typename Build>
void writePart(COgXmlPackage& package, const Part& part, std::string_view rootName, Build build) {
    package.writeXmlPart(part.name(), rootName, {xmlns::kA, xmlns::kR, xmlns::kP}, build);
}

}  // namespace lumvex::pptx
