#include "docx/fixed_parts.h"

#include "docx/markup.h"
#include "docx/part_names.h"
#include "ooxml/properties.h"

namespace lumvex::docx {
namespace {

constexpr const char* kDocumentDate = "2012-08-21T07:17:39Z";

void fillAppProperties(COgXmlElement& properties, int pageCount) {
    properties.addTextElements({{"Pages", pageCount},
                                {"Words", 0},
                                {"Characters", 0},
                                {"Lines", 1},
                                {"Paragraphs", 1},
                                {"TotalTime", 0},
                                {"MMClips", 0},
                                {"ScaleCrop", "false"}});
    addHeadingsAndTitles(properties, {{"Title", 1}}, {QStringLiteral("Title text")});
    properties.addTextElements({{"Company", kCompanyName},
                                {"LinksUpToDate", "false"},
                                {"CharactersWithSpaces", 0},
                                {"SharedDoc", "false"},
                                {"HyperlinksChanged", "false"},
                                {"Application", kApplicationName},
                                {"AppVersion", kApplicationVersion},
                                {"DocSecurity", 0}});
}

void writeCustomProperties(COgXmlPackage& package) {
    package.writeXmlPart(kCustomPropertiesPart, "Properties", {xmlns::kCustomProperties, xmlns::kVt});
}

void writeFont(COgXmlElement& fonts, const QString& name) {
    COgXmlElement& font = fonts.add("w:font", {{"w:name", name}});
    addValues(
        font,
        {{"w:panose1", "020F0502020204030204"}, {"w:charset", "00"}, {"w:family", "modern"}, {"w:pitch", "variable"}});
    font.addEmpty("w:sig", {{"w:usb0", "A00002EF"},
                            {"w:usb1", "4000207B"},
                            {"w:usb2", "00000000"},
                            {"w:usb3", "00000000"},
                            {"w:csb0", "0000009F"},
                            {"w:csb1", "00000000"}});
}

void writeMathSettings(COgXmlElement& settings) {
    const XmlAttribute values[] = {{"m:mathFont", "Cambria Math"},
                                   {"m:brkBin", "before"},
                                   {"m:brkBinSub", "--"},
                                   {"m:smallFrac", "off"},
                                   {"m:dispDef", {}},
                                   {"m:lMargin", 0},
                                   {"m:rMargin", 0},
                                   {"m:defJc", "centerGroup"},
                                   {"m:wrapIndent", 1440},
                                   {"m:intLim", "subSup"},
                                   {"m:naryLim", "undOvr"}};
    COgXmlElement& math = settings.add("m:mathPr");
    for (const auto& [name, value] : values)
        math.addEmpty(name, {{"m:val", value}});
}

void fillSettings(COgXmlElement& settings) {
    settings.addEmpty("w:zoom", {{"w:percent", 100}});
    addFlag(settings, "w:bordersDoNotSurroundHeader");
    addFlag(settings, "w:bordersDoNotSurroundFooter");
    addValue(settings, "w:defaultTabStop", kDefaultTabSize);
    addFlag(settings, "w:noPunctuationKerning");
    addValue(settings, "w:characterSpacingControl", "doNotCompress");
    addFlag(settings.add("w:compat"), "w:useFELayout");
    writeMathSettings(settings);
    settings.addEmpty("w:themeFontLang", {{"w:val", "en-US"}, {"w:eastAsia", "ko-KR"}});
    settings.addEmpty("w:clrSchemeMapping", {{"w:bg1", "light1"},
                                             {"w:t1", "dark1"},
                                             {"w:bg2", "light2"},
                                             {"w:t2", "dark2"},
                                             {"w:accent1", "accent1"},
                                             {"w:accent2", "accent2"},
                                             {"w:accent3", "accent3"},
                                             {"w:accent4", "accent4"},
                                             {"w:accent5", "accent5"},
                                             {"w:accent6", "accent6"},
                                             {"w:hyperlink", "hyperlink"},
                                             {"w:followedHyperlink", "followedHyperlink"}});
    addFlag(settings, "w:doNotIncludeSubdocsInStats");
    addValues(settings, {{"w:decimalSymbol", "."}, {"w:listSeparator", ","}});
}

}  // namespace

void writeDocProps(COgXmlPackage& package, int pageCount) {
    writeAppProperties(package, [&](COgXmlElement& properties) { fillAppProperties(properties, pageCount); });
    writeCoreProperties(package, {{"dc:title", ""},
                                  {"dc:creator", kAuthorName},
                                  {"cp:revision", 2},
                                  {"dcterms:created", kDocumentDate},
                                  {"dcterms:modified", kDocumentDate},
                                  {"cp:version", 1}});
    writeCustomProperties(package);
}

void writeWebSettings(COgXmlPackage& package) {
    package.writeXmlPart(partName(kWebSettingsPath), "w:webSettings", {xmlns::kR, xmlns::kW},
                         [](COgXmlElement& settings) { addFlag(settings, "w:optimizeForBrowser"); });
}

void writeFontTable(COgXmlPackage& package, const CDocumentBase& document) {
    package.writeXmlPart(partName(kFontTablePath), "w:fonts", {xmlns::kR, xmlns::kW}, [&](COgXmlElement& fonts) {
        for (int index = 0; index < document.getTextAttrCount(); ++index)
            writeFont(fonts, document.getTextAttrInfo(index)->getFontName());
    });
}

void writeSettings(COgXmlPackage& package) {
    package.writeXmlPart(partName(kSettingsPath), "w:settings",
                         {xmlns::kO, xmlns::kR, xmlns::kM, xmlns::kV, xmlns::kW10, xmlns::kW, xmlns::kSl},
                         fillSettings);
}

}  // namespace lumvex::docx
