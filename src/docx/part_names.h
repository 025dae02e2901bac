#pragma once

namespace lumvex::docx {

inline constexpr const char* kCustomPropertiesPart = "docProps/custom.xml";
inline constexpr const char* kDocumentPart = "word/document.xml";
inline constexpr const char* kDocumentRelationshipsPart = "word/_rels/document.xml.rels";
inline constexpr const char* kFontTablePart = "word/fontTable.xml";
inline constexpr const char* kNumberingPart = "word/numbering.xml";
inline constexpr const char* kSettingsPart = "word/settings.xml";
inline constexpr const char* kStylesPart = "word/styles.xml";
inline constexpr const char* kThemePart = "word/theme/theme1.xml";
inline constexpr const char* kWebSettingsPart = "word/webSettings.xml";

}  // namespace lumvex::docx
