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
        relationships.add(RelationshipType::Theme, "theme/theme1.xml");
        images.storeImages(package, "word/media/");
        COgDMLThemeWriter().writeTheme(package, kThemePart);
    }
    relationships.write(package);
    writeContentTypes(package, [&](ContentTypes& types) { declareContentTypes(types, images, relationships); });
}

}  // namespace lumvex
