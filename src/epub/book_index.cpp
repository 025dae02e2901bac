/*
 * Writes the two index parts of an EPUB 2 book, the NCX table of contents and the OPF package
 * document, both from the same book in memory. They are tied together by ids and addresses: the
 * spine refers to manifest items by id, and the NCX repeats the book's identifier. Content pages
 * are numbered from 1, and the same helpers turn a number into a name and an address wherever a
 * page is mentioned. When a list is cancelled, its false return travels through the build callback
 * to writeXmlPart.
 */
#include "epub/book_index.h"

#include <string>

#include "base/job_state.h"
#include "base/number_text.h"
#include "epub/book_paths.h"

namespace lumvex::epub {
namespace {

constexpr const char* kNcxNamespace = "http://www.daisy.org/z3986/2005/ncx/";
constexpr const char* kNcxDocumentType =
    "<!DOCTYPE ncx\nPUBLIC \"-//NISO//DTD ncx 2005-1//EN\" \"http://www.daisy.org/z3986/2005/ncx-2005-1.dtd\">";
constexpr const char* kOpfNamespace = "http://www.idpf.org/2007/opf";
constexpr const char* kXhtmlType = "application/xhtml+xml";

// Both the package's unique-identifier attribute and the id of dc:identifier use this; if they
// differed, a reader could not tell which identifier is the book's.
constexpr const char* kIdentifierId = "EPB-UUID";
constexpr const char* kTitlePageId = "titlepage";
// The manifest id of the NCX, by which the toc attribute of the spine finds it.
constexpr const char* kNavigationId = "ncx";

void writeNcxHead(COgXmlElement& root, const QString& identifier) {
    const XmlAttribute entries[] = {
        {"dtb:uid", identifier},
        {"dtb:depth", 1},
        {"dtb:totalPageCount", 0},
        {"dtb:maxPageNumber", 0},
    };
    COgXmlElement& head = root.add("head");
    for (const auto& [name, content] : entries)
        head.add("meta", {{"name", name}, {"content", content}});
}

void writeNcxDocTitle(COgXmlElement& root, const QString& title) {
    root.add("docTitle").add("text").addText(title);
}

void writeNavPoint(COgXmlElement& map, int number) {
    // The number also sets the reading order, so the entries count up from 1 without gaps.
    COgXmlElement& point = map.add("navPoint", {{"id", "navpoint-" + intToString(number)}, {"playOrder", number}});
    point.add("navLabel").add("text").addText(pageName(number));
    point.add("content", {{"src", pageAddress(number)}});
}

// The lists below run over every page of a book, so a request to stop is read at each.

bool writeNavMap(COgXmlElement& root, const CEpubDocumentBase& book) {
    COgXmlElement& map = root.add("navMap");
    // The cover is the last of the book's pages, so stopping at the content count leaves it out
    // and shifts no other number.
    for (int number = 1; number <= book.getContentPageCount(); ++number) {
        if (isCancelled())
            return false;
        writeNavPoint(map, number);
    }
    return true;
}

void writeOpfMetadata(COgXmlElement& root, const BookMetadata& book) {
    COgXmlElement& metadata = root.add("metadata", {{"xmlns:opf", kOpfNamespace}, xmlns::kDc});
    // A library lists a book without a title under no name at all.
    metadata.addTextElements({{"dc:title", book.title.isEmpty() ? book.documentTitle : book.title},
                              {"dc:creator", book.author},
                              {"dc:subject", book.subject},
                              {"dc:description", ""},
                              {"dc:contributor", book.contributor}});
    if (!book.date.isEmpty())  // of all these, only a date is invalid when empty
        metadata.add("dc:date").addText(book.date);
    for (const char* name : {"dc:type", "dc:format", "dc:source", "dc:relation", "dc:coverage", "dc:rights"})
        metadata.add(name);
    metadata.add("dc:identifier", {{"id", kIdentifierId}}).addText(book.identifier);
    metadata.add("dc:language").addText(book.language);
}

bool writeManifest(COgXmlElement& root, const CEpubDocumentBase& book) {
    COgXmlElement& manifest = root.add("manifest");
    const auto addItem = [&manifest](const XmlValue& id, const XmlValue& address, const char* type) {
        manifest.add("item", {{"id", id}, {"href", address}, {"media-type", type}});
    };

    for (int number = 1; number <= book.getContentPageCount(); ++number) {
        if (isCancelled())
            return false;
        addItem(pageName(number), pageAddress(number), kXhtmlType);
    }
    // Counts through the whole book and not page by page, since manifest ids must be unique: two
    // pictures on one page and one on the next get the numbers 1, 2 and 3.
    int pictureCount = 0;
    // Unlike the loop above, this one includes the cover, whose pictures need manifest entries
    // too.
    for (const CEpubPageInfo& page : book.getPages()) {
        if (isCancelled())
            return false;
        for (const CEpubFrameInfo& frame : page.getFrames()) {
            if (frame.getType() != CFrameKind::Pictures)
                continue;
            for (const CEpubLineInfo& picture : frame.getLines())
                addItem(numberedName("img", ++pictureCount), imageAddress(picture.getImageName()), "image/jpeg");
        }
    }
    if (book.hasCover())
        addItem(kTitlePageId, kTitlePageAddress, kXhtmlType);
    addItem("style", kStyleSheetAddress, "text/css");
    addItem(kNavigationId, kNavigationAddress, "application/x-dtbncx+xml");
    return true;
}

// Each idref has to match an id that writeManifest gives out, so a change to the names there must
// be made here as well. The cover goes first here, although it is the last page in memory.
bool writeSpine(COgXmlElement& root, const CEpubDocumentBase& book) {
    COgXmlElement& spine = root.add("spine", {{"toc", kNavigationId}});
    const auto addReference = [&spine](const XmlValue& id) {
        spine.add("itemref", {{"idref", id}, {"linear", "yes"}});
    };
    if (book.hasCover())
        addReference(kTitlePageId);
    for (int number = 1; number <= book.getContentPageCount(); ++number) {
        if (isCancelled())
            return false;
        addReference(pageName(number));
    }
    return true;
}

}  // namespace

void writeNcx(COgXmlPackage& package, const CEpubDocumentBase& book) {
    const auto build = [&book](COgXmlElement& root) {
        root.document().addDocumentType(kNcxDocumentType);
        writeNcxHead(root, book.metadata.identifier);
        writeNcxDocTitle(root, book.metadata.documentTitle);
        return writeNavMap(root, book);
    };
    package.writeXmlPart(partName(kNavigationAddress), "ncx", {{"xmlns", kNcxNamespace}, {"version", "2005-1"}}, build);
}

void writeOpf(COgXmlPackage& package, const CEpubDocumentBase& book) {
    const auto build = [&book](COgXmlElement& root) {
        writeOpfMetadata(root, book.metadata);
        // The format wants the manifest ahead of the spine. If the manifest is cancelled, the
        // spine is not begun.
        return writeManifest(root, book) && writeSpine(root, book);
    };
    package.writeXmlPart(partName(kPackageDocumentAddress), "package",
                         {{"xmlns", kOpfNamespace}, {"unique-identifier", kIdentifierId}, {"version", "2.0"}}, build);
}

}  // namespace lumvex::epub
