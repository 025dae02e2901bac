#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ooxml/package.h"

namespace lumvex {

enum class RelationshipType {
    ExtendedProperties = 3,
    CoreProperties = 4,
    CustomProperties = 5,
    OfficeDocument = 11,

    FontTable = 12,
    Settings = 13,
    Styles = 14,
    WebSettings = 15,
    Endnotes = 17,
    Footnotes = 18,
    Numbering = 19,
    Footer = 20,
    Header = 21,
    Image = 22,
    Theme = 23,
    Hyperlink = 24,

    PresProps = 32,
    TableStyles = 33,
    ViewProps = 34,
    SlideMaster = 39,
    Slide = 40,
    SlideLayout = 46,

    Worksheet,
    SharedStrings,
};

/// What a relationship says about where its target lies. `Unstated` means the same as `Internal`.
enum class TargetMode { Unstated, Internal, External };

struct CXmlRelItem {
    std::string id{};
    RelationshipType type{};
    std::string target{};  ///< UTF-8, relative to the folder of the source part
    TargetMode mode = TargetMode::Unstated;
};

/// "rId" and the number.
std::string formatRelationshipId(std::size_t number);

/// The relationships of one source part, numbered "rId1", "rId2", ... as they are added.
class CXmlRelItemArray {
public:
    /// `partName` names the relationship part itself, such as "word/_rels/document.xml.rels".
    explicit CXmlRelItemArray(std::string partName) : partName_(std::move(partName)) {}

    /// Appends a relationship and returns its id.
    std::string add(RelationshipType type, std::string_view target, TargetMode mode = TargetMode::Unstated);
    const std::vector<CXmlRelItem>& items() const { return items_; }

    void write(COgXmlPackage& package) const;

private:
    std::string partName_;
    std::vector<CXmlRelItem> items_;
};

/// Writes a relationship part whose ids are not in the order of its entries.
void writeRelationships(COgXmlPackage& package, std::string_view partName, const std::vector<CXmlRelItem>& items);

/// The relationship part of the package as a whole.
inline constexpr const char* kPackageRelationshipsPart = "_rels/.rels";

}  // namespace lumvex
