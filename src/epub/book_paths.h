#pragma once

#include <QString>
#include <string>

// Where the files of a book lie. Addresses are relative to the folder of its package document.

namespace lumvex {

inline constexpr const char* kNavigationAddress = "zo.ncx";
inline constexpr const char* kPackageDocumentAddress = "zo.opf";
inline constexpr const char* kStyleSheetAddress = "css/style.css";
inline constexpr const char* kTitlePageAddress = "titlepage.html";

/// "page-007" for ("page", 7).
inline std::string numberedName(const std::string& stem, int number) {
    return stem + '-' + QString::number(number).rightJustified(3, u'0').toStdString();
}

inline std::string bookPageName(int number) {
    return numberedName("page", number);
}

inline std::string bookPageAddress(int number) {
    return bookPageName(number) + ".html";
}

inline std::string bookImageAddress(const QString& name) {
    return "images/" + name.toStdString();
}

/// The name, in the archive, of the file at `address`.
inline std::string bookPartName(const std::string& address) {
    return "OPS/" + address;
}

}  // namespace lumvex
