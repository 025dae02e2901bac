#include "epub/epub_document.h"

#include <string_view>
#include <utility>

#include "epub/book_index.h"
#include "epub/page_markup.h"

namespace lumvex {
namespace {

// The font addresses name no member of the book: reading devices find them in their own file systems.
constexpr std::string_view kStyleSheet = R"css(@font-face
{
font-family:"msyh";
src:url("../Fonts/EmbedFont.ttf");
}
@font-face {
font-family:"cnepub";
src:url(res:///opt/sony/ebook/FONT/tt0011m_.ttf), url(res:///tt0011m_.ttf);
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
}
div p span {
vertical-align: top;
}
table {
border-collapse: collapse;
table-layout: fixed;
}
td {
padding: 0px;
})css";

constexpr std::string_view kContainer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" version=\"1.0\">\n"
    "\t<rootfiles>\n"
    "\t\t<rootfile full-path=\"OPS/zo.opf\" media-type=\"application/oebps-package+xml\"/>\n"
    "\t</rootfiles>\n"
    "</container>";

/// Readers recognise a book by its first member.
constexpr std::pair<std::string_view, std::string_view> kFixedParts[] = {
    {"mimetype", "application/epub+zip"},
    {"OPS/css/style.css", kStyleSheet},
    {"META-INF/container.xml", kContainer},
};

}  // namespace

SaveResult CEpubDocument::save(const QString& target) const {
    return savePackage(target, kEpubSizeFloor, [this](COgXmlPackage& package) { writeParts(package); });
}

void CEpubDocument::writeParts(COgXmlPackage& package) const {
    for (const auto& [name, text] : kFixedParts)
        package.writePart(name, text);
    epub::writeNcx(package, *this);
    epub::writeOpf(package, *this);
    epub::writePages(package, *this);
}

}  // namespace lumvex
