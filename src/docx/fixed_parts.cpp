/*
 * Writes the parts that hardly depend on the document: its properties, the settings, the web
 * settings and the font table. Each exported function names its part and the namespaces of the
 * root element, and a callback, where one is given, fills that root in the order of the schema.
 * The page count and the font table are all that varies. The font table takes two steps:
 * `familiesOf` folds the text attributes into families, then `writeFont` turns each family into an
 * element. The families point into the document's own attributes, so they are built and used up
 * inside the callback.
 */
#include "docx/fixed_parts.h"

#include <QHash>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "docx/markup.h"
#include "docx/part_names.h"
#include "ooxml/properties.h"

namespace lumvex::docx {
namespace {

// Stands for both the creation and the change date, so the core properties do not depend on the
// clock.
constexpr const char* kDocumentDate = "2012-08-21T07:17:39Z";

// Apart from the page count these are constants: the zero words and characters are stated whatever
// text the document holds.
void fillAppProperties(COgXmlElement& properties, int pageCount) {
    properties.addTextElements({{"Pages", pageCount},
                                {"Words", 0},
                                {"Characters", 0},
                                {"Lines", 1},
                                {"Paragraphs", 1},
                                {"TotalTime", 0},
                                {"MMClips", 0},
                                {"ScaleCrop", "false"}});
    // The number in the pair says how many of the listed names belong to the heading, here one. A
    // second name needs a count of 2.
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

// No callback is passed, so nothing is put inside the root element here.
void writeCustomProperties(COgXmlPackage& package) {
    package.writeXmlPart(kCustomPropertiesPart, "Properties", {xmlns::kCustomProperties, xmlns::kVt});
}

/// What Word reads of a family when it picks a face to stand in for it: the text attributes that tell its kind and its
/// PANOSE digits, or null where none does.
struct FontFamily {
    // Families are told apart by this name alone, compared as it is spelled.
    QString name;
    // Null as long as each attribute of the family has a guessed kind; `classAndPitchOf` then
    // gives the neutral class.
    const CTextAttrInfo* kind = nullptr;
    // May belong to another face than `kind`. Set only to an attribute that has digits, so
    // `writeFont` can read them without a further test.
    const CTextAttrInfo* panose = nullptr;
};

bool isRegular(const CTextAttrInfo& font) {
    return !font.isBold() && !font.isItalic();
}

/// Each family once, in the order of its first attribute. Its kind is the first one that was not guessed. Its digits
/// are those of an upright face of normal weight where one has them, since they describe weight and slant too.
std::vector<FontFamily> familiesOf(const CDocumentBase& document) {
    std::vector<FontFamily> families;
    // Holds places in `families` and not pointers to its elements, since those would dangle once
    // the vector grows.
    std::unordered_map<QString, size_t> indexes;
    for (int index = 0; index < document.getTextAttrCount(); ++index) {
        const CTextAttrInfo& font = *document.getTextAttrInfo(index);
        // The current size is the place that a new family is about to take, so the push must
        // follow before anything else changes the vector. For the names A, B, A the places are 0,
        // 1 and 0: the third call inserts nothing and finds the first entry.
        const auto [entry, isNew] = indexes.try_emplace(font.getFontName(), families.size());
        if (isNew)
            families.push_back({font.getFontName()});
        // Taken after the push, which may move the elements.
        FontFamily& family = families[entry->second];
        if (!family.kind && !font.genericGuessed)
            family.kind = &font;
        // Digits once found give way only to those of a regular face, and only while they come
        // from one that is not. With bold, regular, italic and regular again, the bold face is
        // taken first, the second one replaces it, and the last two change nothing.
        if (font.panose && (!family.panose || (isRegular(font) && !isRegular(*family.panose))))
            family.panose = &font;
    }
    return families;
}

/// The class that Word knows the kind by, and its pitch.
std::pair<const char*, const char*> classAndPitchOf(const CTextAttrInfo* kind) {
    // No attribute of the family has a kind that is more than a guess, so the choice is left to
    // Word.
    if (!kind)
        return {"auto", "default"};
    switch (kind->generic) {
        case GenericFamily::Serif: return {"roman", "variable"};
        case GenericFamily::SansSerif: return {"swiss", "variable"};
        case GenericFamily::Monospace: return {"modern", "fixed"};
    }
    // Reached by a value that the switch does not name.
    return {"auto", "default"};
}

// Each digit takes two hexadecimal places, as "w:panose1" wants them: 2, 2, 6 begins the text with
// "020206".
std::string panoseText(const Panose& digits) {
    std::string text;
    for (const std::uint8_t digit : digits)
        text += formatHex(digit, 2);
    return text;
}

void writeFont(COgXmlElement& fonts, const FontFamily& family) {
    COgXmlElement& font = fonts.add("w:font", {{"w:name", family.name}});
    // The digits must come before the character set, the family and the pitch, and the signature
    // last. A family without digits gets no element for them.
    if (family.panose)
        addValue(font, "w:panose1", panoseText(*family.panose->panose));
    const auto [kindClass, pitch] = classAndPitchOf(family.kind);
    addValues(font, {{"w:charset", "00"}, {"w:family", kindClass}, {"w:pitch", pitch}});
    // The same signature is given for each family; it is not read from the font.
    font.addEmpty("w:sig", {{"w:usb0", "A00002EF"},
                            {"w:usb1", "4000207B"},
                            {"w:usb2", "00000000"},
                            {"w:usb3", "00000000"},
                            {"w:csb0", "0000009F"},
                            {"w:csb1", "00000000"}});
}

void writeMathSettings(COgXmlElement& settings) {
    // The order of the entries is the order of the elements, which the schema fixes, so a new
    // setting has to go in at its place.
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
    // Not through `addValue`, which would write "w:val" in place of "m:val" and drop an element
    // whose value is absent.
    for (const auto& [name, value] : values)
        math.addEmpty(name, {{"m:val", value}});
}

// The calls follow the schema from "w:zoom" to "w:listSeparator", so the math settings, though of
// another namespace, have to stay between "w:compat" and "w:themeFontLang".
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
    // Ties the color names that a document uses to the slots of its theme: backgrounds to the
    // light ones, text to the dark ones, the rest to slots of their own name.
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
        for (const FontFamily& family : familiesOf(document))
            writeFont(fonts, family);
    });
}

// "m" has to be among the namespaces because `writeMathSettings` puts its elements under the same
// root.
void writeSettings(COgXmlPackage& package) {
    package.writeXmlPart(partName(kSettingsPath), "w:settings",
                         {xmlns::kO, xmlns::kR, xmlns::kM, xmlns::kV, xmlns::kW10, xmlns::kW, xmlns::kSl},
                         fillSettings);
}

}  // namespace lumvex::docx
