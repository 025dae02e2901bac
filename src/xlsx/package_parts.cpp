#include "xlsx/package_parts.h"

#include <QStringList>

#include "ooxml/content_types.h"
#include "ooxml/properties.h"
#include "ooxml/relationships.h"
#include "xlsx/part_names.h"

namespace lumvex {
namespace {

using namespace xlsx_part;

constexpr const char* kDocumentDate = "2010-06-21T07:17:39Z";

std::string spreadsheetType(const std::string& kind) {
    return "application/vnd.openxmlformats-officedocument.spreadsheetml." + kind + "+xml";
}

void writeAppProps(COgXmlPackage& package, const CWorkbook& workbook) {
    QStringList sheetNames;
    for (const CSheet& sheet : workbook.getSheets())
        sheetNames.append(sheet.getName());

    writeAppProperties(package, [&sheetNames](COgXmlElement& root) {
        root.addTextElements({{"Application", kApplicationName}, {"DocSecurity", 0}, {"ScaleCrop", "false"}});
        addHeadingsAndTitles(root, {{"WorkSheet", sheetNames.size()}}, sheetNames);
        root.addTextElements({{"Company", kCompanyName},
                              {"LinksUpToDate", "false"},
                              {"SharedDoc", "false"},
                              {"HyperlinksChanged", "false"},
                              {"AppVersion", kApplicationVersion}});
    });
}

}  // namespace

void writeSpreadsheetPackageRels(COgXmlPackage& package) {
    writeRelationships(package, kPackageRelationshipsPart,
                       {{"rId3", RelationshipType::ExtendedProperties, kAppPropertiesPart},
                        {"rId2", RelationshipType::CoreProperties, kCorePropertiesPart},
                        {"rId1", RelationshipType::OfficeDocument, nameOf(kWorkbook)}});
}

void writeDocProps(COgXmlPackage& package, const CWorkbook& workbook) {
    writeAppProps(package, workbook);
    writeCoreProperties(package, {{"dc:creator", kAuthorName},
                                  {"cp:lastModifiedBy", kAuthorName},
                                  {"dcterms:created", kDocumentDate},
                                  {"dcterms:modified", kDocumentDate}});
}

void writeWorkbookPart(COgXmlPackage& package, const CWorkbook& workbook) {
    package.writeXmlPart(nameOf(kWorkbook), "workbook", {xmlns::kSpreadsheet, xmlns::kR}, [&](COgXmlElement& root) {
        root.add("fileVersion", {{"appName", "xl"}, {"lastEdited", 4}, {"lowestEdited", 4}, {"rupBuild", 4506}});
        root.add("workbookPr", {{"defaultThemeVersion", 124226}});
        root.add("bookViews")
            .add("workbookView", {{"xWindow", 360},
                                  {"yWindow", 30},
                                  {"windowWidth", 25755},
                                  {"windowHeight", 11595},
                                  {"activeTab", workbook.getActiveSheet()}});
        COgXmlElement& sheets = root.add("sheets");
        int number = 0;
        for (const CSheet& sheet : workbook.getSheets()) {
            ++number;
            sheets.add("sheet",
                       {{"name", sheet.getName()}, {"sheetId", number}, {"r:id", formatRelationshipId(number)}});
        }
        root.add("definedNames");
        root.add("calcPr", {{"calcId", 125725}});
    });
}

void writeWorkbookRels(COgXmlPackage& package, const CWorkbook& workbook) {
    // The sheets come first, so that the number of each is that of its relationship.
    CXmlRelItemArray relationships(nameOf(kWorkbookRels));
    for (int index = 0; index < workbook.getSheetCount(); ++index)
        relationships.add(RelationshipType::Worksheet, sheet(index));
    relationships.add(RelationshipType::Styles, kStyles);
    relationships.add(RelationshipType::SharedStrings, kSharedStrings);
    relationships.add(RelationshipType::Theme, kTheme);
    relationships.write(package);
}

void writeContentTypes(COgXmlPackage& package, const CWorkbook& workbook, const CXlsxRelItemList& pictures) {
    writeContentTypes(package, [&](ContentTypes& types) {
        types.addOverride(nameOf(kTheme), content_type::kTheme);
        types.addOverride(nameOf(kStyles), spreadsheetType("styles"));
        pictures.addImageDefaults(types);
        types.addXmlDefaults();
        types.addOverride(nameOf(kWorkbook), spreadsheetType("sheet.main"));
        types.addOverride(kAppPropertiesPart, content_type::kAppProperties);
        types.addOverride(nameOf(kSharedStrings), spreadsheetType("sharedStrings"));
        for (int index = 0; index < workbook.getSheetCount(); ++index)
            types.addOverride(nameOf(sheet(index)), spreadsheetType("worksheet"));
        types.addOverride(kCorePropertiesPart, content_type::kCoreProperties);
    });
}

}  // namespace lumvex
