#pragma once

#include <string>
#include <string_view>

// The parts of a spreadsheet, relative to the folder of its workbook part.

namespace lumvex::xlsx {

inline constexpr const char* kWorkbookPath = "workbook.xml";
inline constexpr const char* kWorkbookRelsPath = "_rels/workbook.xml.rels";
inline constexpr const char* kStylesPath = "styles.xml";
inline constexpr const char* kSharedStringsPath = "sharedStrings.xml";
inline constexpr const char* kThemePath = "theme/theme1.xml";

inline std::string sheetPath(int index) {
    return "worksheets/sheet" + std::to_string(index + 1) + ".xml";
}

inline std::string sheetRelsPath(int index) {
    return "worksheets/_rels/sheet" + std::to_string(index + 1) + ".xml.rels";
}

inline std::string mediaPath(const std::string& mediaName) {
    return "media/" + mediaName;
}

/// The name, in the package, of the part at `path`.
inline std::string partName(std::string_view path) {
    return std::string("xl/").append(path);
}

}  // namespace lumvex::xlsx
