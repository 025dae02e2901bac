#include "epub/epub_document.h"

#include <string>
#include <string_view>

#include "epub/book_index.h"
#include "epub/book_paths.h"
#include "epub/page_markup.h"

namespace lumvex {
namespace {

// The families are left to the reader, which uses them when it has them: a book may point at no font outside itself.
// The root's size is given in pixels: page markup measures in ems of 16 pixels, and with a size of its own no reader
// raises small text (a 4 pt footnote mark) to its least readable size, which breaks the lines.
constexpr std::string_view kStyleSheet = R"css(html {
font-size: 16px;
}
body {
font-family:"cnepub", serif;
font-family: "msyh";
margin: 0px;
}
p {
padding: 0em;
margin: 0px;
-webkit-margin-before: 0em;
-webkit-margin-after: 0em;
line-height: 0;
white-space: nowrap;
position: relative;
top: -1em;
}
table {
border-collapse: collapse;
table-layout: fixed;
}
td {
padding: 0px;
})css";

constexpr const char* kMediaTypePart = "mimetype";
constexpr const char* kMediaType = "application/epub+zip";
constexpr const char* kContainerPart = "META-INF/container.xml";

/// Tells a reader where the package document lies.
std::string containerText() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" version=\"1.0\">\n"
           "\t<rootfiles>\n"
           "\t\t<rootfile full-path=\"" +
           epub::partName(epub::kPackageDocumentAddress) +
           "\" media-type=\"application/oebps-package+xml\"/>\n"
           "\t</rootfiles>\n"
           "</container>";
}

}  // namespace

SaveResult CEpubDocument::save(const QString& target) const {
    return savePackage(target, kEpubSizeFloor, [this](COgXmlPackage& package) { writeParts(package); });
}

void CEpubDocument::writeParts(COgXmlPackage& package) const {
    // Readers recognise a book by its first member.
    package.writePart(kMediaTypePart, kMediaType);
    package.writePart(epub::partName(epub::kStyleSheetAddress), kStyleSheet);
    package.writePart(kContainerPart, containerText());
    epub::writeNcx(package, *this);
    epub::writeOpf(package, *this);
    epub::writePages(package, *this);
}

}  // namespace lumvex
