#pragma once

#include <QStringList>
#include <functional>

#include "ooxml/package.h"

namespace lumvex {

inline constexpr const char* kAppPropertiesPart = "docProps/app.xml";
inline constexpr const char* kCorePropertiesPart = "docProps/core.xml";

/// What every document says about its origin.
inline constexpr const char* kApplicationName = "Tavrenoquist";
inline constexpr const char* kApplicationVersion = "12.0000";
inline constexpr const char* kCompanyName = "Tavrenoquist, Inc.";
inline constexpr const char* kAuthorName = "User";

/// Writes the core properties from their element names and texts. The "dcterms:" elements are marked as dates.
void writeCoreProperties(COgXmlPackage& package, XmlAttributes namesAndTexts);

/// Writes the application's properties; `build` fills the root.
void writeAppProperties(COgXmlPackage& package, const std::function<void(COgXmlElement&)>& build);

/// Appends "HeadingPairs", from each heading and the number of titles under it, and "TitlesOfParts".
void addHeadingsAndTitles(COgXmlElement& properties, XmlAttributes headingsAndCounts, const QStringList& titles);

}  // namespace lumvex
