/*
 * Writes the core and application property parts through the package's XML writer. The heading
 * helper needs a root that declares the vt prefix, as the one from writeAppProperties does.
 */
#include "ooxml/properties.h"

namespace lumvex {

void writeCoreProperties(COgXmlPackage& package, XmlAttributes namesAndTexts) {
    using namespace xmlns;
    package.writeXmlPart(
        kCorePropertiesPart, "cp:coreProperties", {kCp, kDc, kDcterms, kDcmitype, kXsi}, [&](COgXmlElement& root) {
            for (const auto& [name, text] : namesAndTexts)
                root.add(name, {{"xsi:type", onlyIf(name.starts_with("dcterms:"), "dcterms:W3CDTF")}}).addText(text);
        });
}

void writeAppProperties(COgXmlPackage& package, const std::function<void(COgXmlElement&)>& build) {
    package.writeXmlPart(kAppPropertiesPart, "Properties", {xmlns::kExtendedProperties, xmlns::kVt}, build);
}

void addHeadingsAndTitles(COgXmlElement& properties, XmlAttributes headingsAndCounts, const QStringList& titles) {
    // Each heading fills two variants, its text and its count. Two headings with counts 2 and 1
    // give size 4 here and go with three titles below; the caller keeps counts and titles in step.
    COgXmlElement& pairs = properties.add("HeadingPairs")
                               .add("vt:vector", {{"size", 2 * headingsAndCounts.size()}, {"baseType", "variant"}});
    for (const auto& [heading, count] : headingsAndCounts) {
        pairs.add("vt:variant").add("vt:lpstr").addText(heading);
        pairs.add("vt:variant").add("vt:i4").addText(count);
    }

    COgXmlElement& parts =
        properties.add("TitlesOfParts").add("vt:vector", {{"size", titles.size()}, {"baseType", "lpstr"}});
    for (const QString& title : titles)
        parts.add("vt:lpstr").addText(title);
}

}  // namespace lumvex
