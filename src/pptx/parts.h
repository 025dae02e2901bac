#pragma once

#include <string>

#include "ooxml/content_types.h"
#include "ooxml/relationships.h"

namespace lumvex::pptx {

enum class PptxPartKind {
    AppProperties = 3,
    CoreProperties = 4,
    Theme = 6,
    Presentation = 31,
    PresProps = 32,
    TableStyles = 33,
    ViewProps = 34,
    SlideMaster = 39,
    Slide = 40,
    SlideLayout = 46,
};

/// One of the XML parts of a presentation.
struct Part {
    PptxPartKind kind{};
    int number = 0;  ///< from 1, for the kinds of which there can be several

    /// Its name in the package, such as "ppt/slides/slide3.xml".
    std::string name() const;
};

void addOverrideContentType(ContentTypes& types, const Part& part);

constexpr const char* kMediaFolder = "ppt/media/";

/// The relationships of one part, or of the package as a whole.
class Relationships {
public:
    Relationships() : items_(kPackageRelationshipsPart) {}
    explicit Relationships(const Part& source);

    /// The relationships are numbered from 1 as they are added.
    void add(const Part& target);
    /// Adds the parts of a kind that have the `count` numbers from `first` on.
    void addEach(PptxPartKind kind, int count, int first = 1);
    void addImage(const COOXImage& media);

    void write(COgXmlPackage& package) const { items_.write(package); }

private:
    void addRelationship(RelationshipType type, const std::string& partName);

    std::string folder_;  ///< of the source part, with its closing "/"
    CXmlRelItemArray items_;
};

/// Writes a PresentationML part under a root that declares the usual prefixes. `build` is as for `writeXmlPart`.
template <typename Build>
void writePart(COgXmlPackage& package, const Part& part, std::string_view rootName, Build build) {
    package.writeXmlPart(part.name(), rootName, {xmlns::kA, xmlns::kR, xmlns::kP}, build);
}

}  // namespace lumvex::pptx
