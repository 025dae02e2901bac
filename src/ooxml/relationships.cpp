/*
 * Numbers the relationships of a source part and writes them as a relationship part.
 * CXmlRelItemArray hands out the ids, which callers put into their own XML, and its write passes
 * the list to writeRelationships. That function also takes a list with ids of the caller's
 * choosing. Types are held as enumerators and become URIs only while writing.
 */
#include "ooxml/relationships.h"

namespace lumvex {
namespace {

// Gives the tail of the type URI, without the leading slash.
const char* shortName(RelationshipType type) {
    using enum RelationshipType;
    switch (type) {
        case ExtendedProperties: return "extended-properties";
        // The one tail with two segments; typeUri pairs it with a different stem.
        case CoreProperties: return "metadata/core-properties";
        case CustomProperties: return "custom-properties";
        case OfficeDocument: return "officeDocument";
        case FontTable: return "fontTable";
        case Settings: return "settings";
        case Styles: return "styles";
        case WebSettings: return "webSettings";
        case Endnotes: return "endnotes";
        case Footnotes: return "footnotes";
        case Numbering: return "numbering";
        case Footer: return "footer";
        case Header: return "header";
        case Image: return "image";
        case Theme: return "theme";
        case Hyperlink: return "hyperlink";
        case PresProps: return "presProps";
        case TableStyles: return "tableStyles";
        case ViewProps: return "viewProps";
        case SlideMaster: return "slideMaster";
        case Slide: return "slide";
        case SlideLayout: return "slideLayout";
        case Worksheet: return "worksheet";
        case SharedStrings: return "sharedStrings";
    }
    // Reached only for a value that is no enumerator; the type URI then ends in a slash.
    return "";
}

std::string typeUri(RelationshipType type) {
    const XmlNamespace& family = type == RelationshipType::CoreProperties ? xmlns::kRelationships : xmlns::kR;
    return std::string(family.uri) + '/' + shortName(type);
}

XmlValue modeName(TargetMode mode) {
    // Unstated fails the condition, so neither mode is stated for it.
    return onlyIf(mode != TargetMode::Unstated, mode == TargetMode::External ? "External" : "Internal");
}

}  // namespace

std::string formatRelationshipId(std::size_t number) {
    return "rId" + std::to_string(number);
}

std::string CXmlRelItemArray::add(RelationshipType type, std::string_view target, TargetMode mode) {
    // Entries are never removed, so size plus one is always a new number: with two items present,
    // the next becomes "rId3".
    items_.push_back({formatRelationshipId(items_.size() + 1), type, std::string(target), mode});
    return items_.back().id;
}

void CXmlRelItemArray::write(COgXmlPackage& package) const {
    writeRelationships(package, partName_, items_);
}

void writeRelationships(COgXmlPackage& package, std::string_view partName, const std::vector<CXmlRelItem>& items) {
    package.writeXmlPart(partName, "Relationships", {xmlns::kRelationships}, [&](COgXmlElement& root) {
        // Ids are written as they stand, neither renumbered nor checked for duplicates.
        for (const auto& [id, type, target, mode] : items) {
            root.add("Relationship",
                     {{"Id", id}, {"Type", typeUri(type)}, {"Target", target}, {"TargetMode", modeName(mode)}});
        }
    });
}

}  // namespace lumvex
