#pragma once

#include <QString>
#include <string>

// Where the files of a book lie. Addresses are relative to the folder of its package document.

namespace lumvex::epub {

inline constexpr const char* kNavigationAddress = "zo.ncx";
inline constexpr const char* kPackageDocumentAddress = "zo.opf";
inline constexpr const char* kStyleSheetAddress = "css/style.css";
inline constexpr const char* kTitlePageAddress = "titlepage.html";

/// "page-007" for ("page", 7).
inline std::string numberedName(const std::string& stem, int number) {
    return QString::asprintf("%s-%03d", stem.c_str(), number).toStdString();
}

inline std::string pageName(int number) {
    return numberedName("page", number);
}

inline std::string pageAddress(int number) {
    return pageName(number) + ".html";
}

inline std::string imageAddress(const QString& name) {
    return "images/" + name.toStdString();
}

/// The name, in the archive, of the file at `address`.
inline std::string partName(const std::string& address) {
    return "OPS/" + address;
}

}  // namespace lumvex::epub
