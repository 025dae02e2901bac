#include "docx/docx_writer.h"

#include "docx/body.h"
#include "docx/content_types.h"
#include "docx/fixed_parts.h"
#include "docx/part_names.h"
#include "docx/styles.h"
#include "ooxml/properties.h"
#include "ooxml/theme.h"

namespace lumvex {
namespace {

using namespace docx;

void writePackageRelationships(COgXmlPackage& package) {
    CXmlRelItemArray relationships(kPackageRelationshipsPart);
    relationships.add(RelationshipType::CoreProperties, kCorePropertiesPart);
    relationships.add(RelationshipType::ExtendedProperties, kAppPropertiesPart);
    relationships.add(RelationshipType::OfficeDocument, partName(kDocumentPath));
    relationships.write(package);
}

CXmlRelItemArray createDocumentRelationships() {
    CXmlRelItemArray relationships(partName(kDocumentRelsPath));
    relationships.add(RelationshipType::WebSettings, kWebSettingsPath);
    relationships.add(RelationshipType::FontTable, kFontTablePath);
    relationships.add(RelationshipType::Settings, kSettingsPath);
    relationships.add(RelationshipType::Styles, kStylesPath);
    return relationships;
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
    if (!images.empty()) {
        relationships.add(RelationshipType::Theme, kThemePath);
        images.storeImages(package, partName(kMediaFolder));
        COgDMLThemeWriter().writeTheme(package, partName(kThemePath));
    }
    relationships.write(package);
    writeContentTypes(package, [&](ContentTypes& types) { declareContentTypes(types, images, relationships); });
}

}  // namespace lumvex
