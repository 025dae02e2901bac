/*
 * Writes the parts that let a reader find its way through the package: the package's relationships
 * lead to the workbook part, whose sheet entries lead through the workbook's own relationships to
 * the worksheets, while the content types say what each part holds. These functions share no state
 * but agree on sheet numbers and paths, so a change to the order or naming of sheets in one must
 * be matched in the others.
 */
#include "xlsx/package_parts.h"

#include <QStringList>

#include "ooxml/content_types.h"
#include "ooxml/properties.h"
#include "ooxml/relationships.h"
#include "xlsx/part_names.h"

namespace lumvex::xlsx {
namespace {

// Serves as both the created and the modified date, so the core properties do not depend on when
// the file is written.
constexpr const char* kDocumentDate = "2010-06-21T07:17:39Z";

// For example, "styles" gives the type that ends in "spreadsheetml.styles+xml".
std::string spreadsheetType(const std::string& kind) {
    return "application/vnd.openxmlformats-officedocument.spreadsheetml." + kind + "+xml";
}

void writeAppProps(COgXmlPackage& package, const CWorkbook& workbook) {
    QStringList sheetNames;
    for (const CSheet& sheet : workbook.getSheets())
        sheetNames.append(sheet.getName());

    writeAppProperties(package, [&sheetNames](COgXmlElement& root) {
        root.addTextElements({{"Application", kApplicationName}, {"DocSecurity", 0}, {"ScaleCrop", "false"}});
        // The count and the titles come from the same list, so they cannot disagree: three sheets
        // give a heading of 3 and three names.
        addHeadingsAndTitles(root, {{"WorkSheet", sheetNames.size()}}, sheetNames);
        root.addTextElements({{"Company", kCompanyName},
                              {"LinksUpToDate", "false"},
                              {"SharedDoc", "false"},
                              {"HyperlinksChanged", "false"},
                              {"AppVersion", kApplicationVersion}});
    });
}

void writeCoreProps(COgXmlPackage& package) {
    writeCoreProperties(package, {{"dc:creator", kAuthorName},
                                  {"cp:lastModifiedBy", kAuthorName},
                                  {"dcterms:created", kDocumentDate},
                                  {"dcterms:modified", kDocumentDate}});
}

// Goes by item, not by type, so a type that several images share is passed on once for each of
// them.
void addImageDefaults(ContentTypes& types, const CXlsxRelItemList& relItems) {
    for (const XlsxRelItem& item : relItems.items())
        types.addImageDefault(item.imageType);
}

}  // namespace

void writePackageRels(COgXmlPackage& package) {
    // The workbook path is relative to the workbook's folder and needs partName() to become
    // "xl/workbook.xml", while the two property constants are passed as they stand.
    writeRelationships(package, kPackageRelationshipsPart,
                       {{"rId3", RelationshipType::ExtendedProperties, kAppPropertiesPart},
                        {"rId2", RelationshipType::CoreProperties, kCorePropertiesPart},
                        {"rId1", RelationshipType::OfficeDocument, partName(kWorkbookPath)}});
}

void writeDocProps(COgXmlPackage& package, const CWorkbook& workbook) {
    writeAppProps(package, workbook);
    writeCoreProps(package);
}

void writeWorkbookPart(COgXmlPackage& package, const CWorkbook& workbook) {
    package.writeXmlPart(
        partName(kWorkbookPath), "workbook", {xmlns::kSpreadsheet, xmlns::kR}, [&](COgXmlElement& root) {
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
                // One number serves as both the sheet's id and its relationship's. The third sheet
                // gets 3, and the third relationship written by writeWorkbookRels() leads to
                // "worksheets/sheet3.xml".
                sheets.add("sheet",
                           {{"name", sheet.getName()}, {"sheetId", number}, {"r:id", formatRelationshipId(number)}});
            }
            root.add("definedNames");
            root.add("calcPr", {{"calcId", 125725}});
        });
}

void writeWorkbookRels(COgXmlPackage& package, const CWorkbook& workbook) {
    // The sheets come first, so that the number of each is that of its relationship.
    CXmlRelItemArray relationships(partName(kWorkbookRelsPath));
    // Targets here are relative to the workbook's folder, so they go without partName(), unlike
    // the names in the content types.
    for (int index = 0; index < workbook.getSheetCount(); ++index)
        relationships.add(RelationshipType::Worksheet, sheetPath(index));
    // With two sheets these become the third, fourth and fifth relationships. The workbook part
    // refers to none of them by id, so their order among themselves is free.
    relationships.add(RelationshipType::Styles, kStylesPath);
    relationships.add(RelationshipType::SharedStrings, kSharedStringsPath);
    relationships.add(RelationshipType::Theme, kThemePath);
    relationships.write(package);
}

void writeContentTypes(COgXmlPackage& package, const CWorkbook& workbook, const CXlsxRelItemList& relItems) {
    // The qualifier picks the general writer of the outer namespace, not this function of the same
    // name.
    lumvex::writeContentTypes(package, [&](ContentTypes& types) {
        types.addOverride(partName(kThemePath), content_type::kTheme);
        types.addOverride(partName(kStylesPath), spreadsheetType("styles"));
        addImageDefaults(types, relItems);
        types.addXmlDefaults();
        types.addOverride(partName(kWorkbookPath), spreadsheetType("sheet.main"));
        types.addOverride(kAppPropertiesPart, content_type::kAppProperties);
        types.addOverride(partName(kSharedStringsPath), spreadsheetType("sharedStrings"));
        // Uses the same sheetPath() and range as the workbook's relationships, so that each
        // worksheet they point to has its type declared.
        for (int index = 0; index < workbook.getSheetCount(); ++index)
            types.addOverride(partName(sheetPath(index)), spreadsheetType("worksheet"));
        types.addOverride(kCorePropertiesPart, content_type::kCoreProperties);
    });
}

}  // namespace lumvex::xlsx
