#pragma once

#include <string>
#include <string_view>

/// The parts of a spreadsheet, relative to the folder of its workbook part.
namespace lumvex::xlsx_part {

inline constexpr const char* kWorkbook = "workbook.xml";
inline constexpr const char* kWorkbookRels = "_rels/workbook.xml.rels";
inline constexpr const char* kStyles = "styles.xml";
inline constexpr const char* kSharedStrings = "sharedStrings.xml";
inline constexpr const char* kTheme = "theme/theme1.xml";

inline std::string sheet(int index) {
    return "worksheets/sheet" + std::to_string(index + 1) + ".xml";
}

inline std::string sheetRels(int index) {
    return "worksheets/_rels/sheet" + std::to_string(index + 1) + ".xml.rels";
}

/// The name of a part in the package.
inline std::string nameOf(std::string_view part) {
    return std::string("xl/").append(part);
}

}  // namespace lumvex::xlsx_part
