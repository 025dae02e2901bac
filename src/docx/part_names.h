#pragma once

#include <string>
#include <string_view>

// The parts of a document. Those of the word processing folder are named relative to it, as relationships name them.

namespace lumvex::docx {

inline constexpr const char* kCustomPropertiesPart = "docProps/custom.xml";

inline constexpr const char* kDocumentPath = "document.xml";
inline constexpr const char* kDocumentRelsPath = "_rels/document.xml.rels";
inline constexpr const char* kFontTablePath = "fontTable.xml";
inline constexpr const char* kNumberingPath = "numbering.xml";
inline constexpr const char* kSettingsPath = "settings.xml";
inline constexpr const char* kStylesPath = "styles.xml";
inline constexpr const char* kThemePath = "theme/theme1.xml";
inline constexpr const char* kWebSettingsPath = "webSettings.xml";
inline constexpr const char* kMediaFolder = "media/";

/// The name, in the package, of the part at `path`.
inline std::string partName(std::string_view path) {
    return std::string("word/").append(path);
}

}  // namespace lumvex::docx
