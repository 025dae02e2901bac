/*
 * Holds the XML namespace declarations that the part writers put on their root elements. Each
 * constant pairs an attribute name with a URI and converts by itself to an attribute, so it can be
 * listed beside ordinary ones, as in {xmlns::kA, {"name", name}}. Two of the URIs also serve as
 * the stem of relationship types, so they matter beyond the declarations.
 */
#pragma once

#include "ooxml/xml_value.h"

namespace lumvex {

/// A namespace and the attribute that declares it. It can stand in any list of attributes.
struct XmlNamespace {
    // Either plain "xmlns", for the default namespace, or "xmlns:" and a prefix.
    const char* attribute = nullptr;
    const char* uri = nullptr;

    // Being implicit, it lets a braced attribute list take a namespace without a cast.
    constexpr operator XmlAttribute() const { return {attribute, uri}; }
};

/// The namespaces of the Office formats. Those with a prefix are named after it.
namespace xmlns {

// This and the next four declare the default namespace, so one element can carry just one of them.
inline constexpr XmlNamespace kContentTypes{"xmlns", "http://schemas.openxmlformats.org/package/2006/content-types"};
// The type of a CoreProperties relationship starts with this URI; see typeUri.
inline constexpr XmlNamespace kRelationships{"xmlns", "http://schemas.openxmlformats.org/package/2006/relationships"};
inline constexpr XmlNamespace kExtendedProperties{
    "xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"};
inline constexpr XmlNamespace kCustomProperties{
    "xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties"};
inline constexpr XmlNamespace kSpreadsheet{"xmlns", "http://schemas.openxmlformats.org/spreadsheetml/2006/main"};

// Writers spell the prefixes out in element names, so a changed prefix here would leave names such
// as "a:theme" undeclared.
inline constexpr XmlNamespace kA{"xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main"};
inline constexpr XmlNamespace kC{"xmlns:c", "http://schemas.openxmlformats.org/drawingml/2006/chart"};
inline constexpr XmlNamespace kCp{"xmlns:cp",
                                  "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"};
inline constexpr XmlNamespace kDc{"xmlns:dc", "http://purl.org/dc/elements/1.1/"};
inline constexpr XmlNamespace kDcmitype{"xmlns:dcmitype", "http://purl.org/dc/dcmitype/"};
// writeCoreProperties recognises date elements by the literal text "dcterms:".
inline constexpr XmlNamespace kDcterms{"xmlns:dcterms", "http://purl.org/dc/terms/"};
inline constexpr XmlNamespace kM{"xmlns:m", "http://schemas.openxmlformats.org/officeDocument/2006/math"};
inline constexpr XmlNamespace kO{"xmlns:o", "urn:schemas-microsoft-com:office:office"};
inline constexpr XmlNamespace kP{"xmlns:p", "http://schemas.openxmlformats.org/presentationml/2006/main"};
inline constexpr XmlNamespace kPic{"xmlns:pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"};
// Also the stem of the other relationship types: Image becomes this URI followed by "/image".
inline constexpr XmlNamespace kR{"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"};
inline constexpr XmlNamespace kSl{"xmlns:sl", "http://schemas.openxmlformats.org/schemaLibrary/2006/main"};
inline constexpr XmlNamespace kV{"xmlns:v", "urn:schemas-microsoft-com:vml"};
inline constexpr XmlNamespace kVe{"xmlns:ve", "http://schemas.openxmlformats.org/markup-compatibility/2006"};
inline constexpr XmlNamespace kVt{"xmlns:vt", "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"};
inline constexpr XmlNamespace kW{"xmlns:w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"};
inline constexpr XmlNamespace kW10{"xmlns:w10", "urn:schemas-microsoft-com:office:word"};
inline constexpr XmlNamespace kWne{"xmlns:wne", "http://schemas.microsoft.com/office/word/2006/wordml"};
inline constexpr XmlNamespace kWp{"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"};
inline constexpr XmlNamespace kXdr{"xmlns:xdr", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"};
inline constexpr XmlNamespace kXsi{"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"};

}  // namespace xmlns
}  // namespace lumvex
