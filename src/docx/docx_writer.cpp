#include "docx/docx_writer.h"

#include <string>

#include "docx/body.h"
#include "docx/fixed_parts.h"
#include "docx/part_names.h"
#include "docx/styles.h"
#include "ooxml/content_types.h"
#include "ooxml/properties.h"
#include "ooxml/theme.h"

namespace lumvex {
namespace {

using namespace docx;

struct WordPart {
    const char* name;
    const char* kind;  ///< what sets its content type apart
};

constexpr WordPart kWordParts[] = {
    {kStylesPart, "styles"},          {kSettingsPart, "settings"},   {kWebSettingsPart, "webSettings"},
    {kDocumentPart, "document.main"}, {kFontTablePart, "fontTable"},
};

void writePackageRelationships(COgXmlPackage& package) {
    CXmlRelItemArray relationships(kPackageRelationshipsPart);
    relationships.add(RelationshipType::CoreProperties, kCorePropertiesPart);
    relationships.add(RelationshipType::ExtendedProperties, kAppPropertiesPart);
    relationships.add(RelationshipType::OfficeDocument, kDocumentPart);
    relationships.write(package);
}

CXmlRelItemArray createDocumentRelationships() {
    CXmlRelItemArray relationships(kDocumentRelationshipsPart);
    relationships.add(RelationshipType::WebSettings, "webSettings.xml");
    relationships.add(RelationshipType::FontTable, "fontTable.xml");
    relationships.add(RelationshipType::Settings, "settings.xml");
    relationships.add(RelationshipType::Styles, "styles.xml");
    return relationships;
}

void declareContentTypes(ContentTypes& types, const COgDMLImageList& images, bool hasTheme) {
    images.addImageDefaults(types);
    types.addXmlDefaults();
    types.addOverride(kAppPropertiesPart, content_type::kAppProperties);
    types.addOverride(kCorePropertiesPart, content_type::kCoreProperties);
    const std::string prefix = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    for (const WordPart& part : kWordParts)
        types.addOverride(part.name, prefix + part.kind + "+xml");
    if (hasTheme)
        types.addOverride(kThemePart, content_type::kTheme);
}

}  // namespace

SaveResult CDocxWriter::save(const QString& target) const {
    return savePackage(target, kOfficeSizeFloor, [this](COgXmlPackage& package) { writeParts(package); });
}

void CDocxWriter::writeParts(COgXmlPackage& package) const {
    CXmlRelItemArray relationships = createDocumentRelationships();
    COgDMLImageList images;
    FloatWriter floats(*this, images, relationships);

    writePackageRelationships(package);
    writeDocProps(package, getPageCount());
    writeWebSettings(package);
    writeFontTable(package, *this);
    writeDocument(package, *this, floats);
    writeSettings(package);
    writeStyles(package, *this);

    // Only drawings use the theme.
    const bool hasTheme = !images.empty();
    if (hasTheme) {
        relationships.add(RelationshipType::Theme, "theme/theme1.xml");
        images.storeImages(package, "word/media/");
        COgDMLThemeWriter().writeTheme(package, kThemePart);
    }
    relationships.write(package);
    writeContentTypes(package, [&](ContentTypes& types) { declareContentTypes(types, images, hasTheme); });
}

}  // namespace lumvex
