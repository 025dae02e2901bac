/*
 * Checks the EPUB package as a whole: the order and bytes of its parts, the cover, the metadata,
 * the book's identifier, and how a save fails or is cancelled. Most tests drive the fixture's
 * writer from create through startPage to save and read the archive back. Those on missing
 * attributes and on cancelling build a document directly, which lets them leave out a step or
 * write a single part. Cancelling works through job state shared by the whole process, so a test
 * that sets it must see it cleared before other work runs.
 */
#include <QImage>

#include "base/data_stream.h"
#include "epub/book_index.h"
#include "epub/epub_document.h"
#include "epub/page_markup.h"
#include "epub/table_markup.h"
#include "epub_fixture.h"
#include "model/grid_import.h"

namespace lumvex {
namespace {

using test::lineOf;
using test::spanOf;
using test::Strings;
using testing::StartsWith;

/// A table of one cell that holds the spans of `line`.
std::unique_ptr<CEpubTableInfo> tableOf(const TextLine& line) {
    // One column, one row and one cell that points to the only line. The caller owns the table and
    // may hand it to a paragraph or write it several times.
    const CellGrid grid{{200}, {200}, {{.lineIndex = 0}}};
    const QList<TextLine> lines{line};
    auto table = std::make_unique<CEpubTableInfo>();
    importGrid({grid, lines, {}, 300}, kBookTableRules, *table, *table);
    return table;
}

class EpubPackage : public test::EpubFixture {
protected:
    /// A wholly transparent PNG.
    QString writeCover(const QString& name) const {
        // The format is passed to save explicitly, because Qt would otherwise choose it from the
        // file suffix. That lets a test store a valid PNG under a name such as "cover.txt".
        QImage image(40, 60, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        EXPECT_TRUE(image.save(inputDir.path(name), "png"));
        return inputDir.path(name);
    }

    // Puts a file at the target first, so that a failed save has something to destroy. The old
    // content must survive, and no half-written file may stay beside it.
    void expectFailedSave() {
        outputDir.write("out.epub", "old");
        EXPECT_FALSE(writer.save(target));
        EXPECT_EQ(test::readFile(target), "old");
        EXPECT_EQ(outputDir.files(), Strings{"out.epub"});
    }

    // Kept apart from the work folder, which tests expect to be empty after a failure, and from
    // the output folder, whose files are listed.
    test::TempDir inputDir;
};

TEST_F(EpubPackage, StoresTheCoverLastAndReadsItFirst) {
    // Creating the book again replaces the one from the fixture, so its pages have to be started
    // anew.
    ASSERT_TRUE(writer.create(2, true, writeCover("표지.PNG")));
    startPage(1);
    addPicture("a.jpg");
    addPicture("b.jpg");
    startPage(2);
    addPicture("c.jpg");
    writer.setLanguage("de-DE");
    const test::Archive archive = save();

    // The cover is packed last, which also gives it the last image id, img-004. The reading order
    // comes from the spine, where the title page stands first, and the contents list leaves it
    // out.
    EXPECT_EQ(archive.names(),
              (Strings{"mimetype", "OPS/css/style.css", "META-INF/container.xml", "OPS/zo.ncx", "OPS/zo.opf",
                       "OPS/page-001.html", "OPS/images/a.jpg", "OPS/images/b.jpg", "OPS/page-002.html",
                       "OPS/images/c.jpg", "OPS/titlepage.html", "OPS/images/cover.jpg"}));
    const test::Xml opf = archive.xml("OPS/zo.opf");
    EXPECT_EQ(opf.all("//item/@id"), (Strings{"page-001", "page-002", "img-001", "img-002", "img-003", "img-004",
                                              "titlepage", "style", "ncx"}));
    EXPECT_EQ(opf.all("//itemref/@idref"), (Strings{"titlepage", "page-001", "page-002"}));
    EXPECT_EQ(archive.xml("OPS/zo.ncx").all("//navPoint/content/@src"), (Strings{"page-001.html", "page-002.html"}));

    EXPECT_THAT(archive.bytes("OPS/titlepage.html"), StartsWith("<?xml"));
    EXPECT_EQ(archive.xml("OPS/titlepage.html").all("//@*"),
              (Strings{"de-DE", "", "images/cover.jpg", "width:100.00%", ""}));
    const QImage cover = QImage::fromData(QByteArray::fromStdString(archive.bytes("OPS/images/cover.jpg")), "jpg");
    ASSERT_EQ(cover.size(), QSize(40, 60));
    // JPEG has no transparency, so the clear pixels must be laid on white before encoding.
    EXPECT_EQ(cover.pixelColor(20, 30), Qt::white);
}

TEST_F(EpubPackage, MakesNoBookFromACoverThatCannotBeRead) {
    // The first two files hold a sound PNG and are refused for their names, the third breaks off
    // within the signature, and the last does not exist. A save after the failed create must fail
    // too.
    for (const QString& path : {writeCover("cover.txt"), writeCover("cover"), inputDir.write("torn.png", "\x89PNG"),
                                inputDir.path("missing.png")}) {
        EXPECT_FALSE(writer.create(1, true, path)) << path.toStdString();
        EXPECT_FALSE(writer.save(target));
    }
    EXPECT_EQ(workDir.files(), Strings{});
}

TEST_F(EpubPackage, OpensWithTheBytesThatReadersLookFor) {
    const test::Archive archive = save();
    // A local ZIP header takes 30 bytes, followed by the name of 8 bytes and the content of 20.
    // The text stands at this place only if the entry comes first, is stored uncompressed and has
    // no extra field.
    EXPECT_EQ(test::readFile(target).substr(30, 28), "mimetypeapplication/epub+zip");
    // The root's own size keeps a reader from raising text below its least readable size.
    EXPECT_THAT(archive.bytes("OPS/css/style.css"),
                StartsWith("html {\nfont-size: 16px;\n}\nbody {\nfont-family:\"cnepub\", serif;"));
    EXPECT_THAT(archive.bytes("OPS/css/style.css"), testing::Not(testing::HasSubstr("url(")));
    // Runs of one line share its baseline, as they did in the PDF.
    EXPECT_THAT(archive.bytes("OPS/css/style.css"), testing::Not(testing::HasSubstr("vertical-align")));
    EXPECT_EQ(archive.bytes("META-INF/container.xml").size(), 240u);
    EXPECT_THAT(archive.bytes("OPS/zo.ncx"), testing::ContainsRegex("^<\\?xml[^>]*>\r\n<!DOCTYPE ncx\n[^>]{85}><ncx "));
    EXPECT_THAT(archive.bytes("OPS/page-001.html"), StartsWith("<html "));

    const test::Xml opf = archive.xml("OPS/zo.opf");
    // Resolves the id that the package names as its unique identifier. The contents file must
    // repeat the same value, since readers match the two.
    const std::string identifier = opf.text("//dc:identifier[@id=/package/@unique-identifier]");
    EXPECT_THAT(identifier, testing::MatchesRegex("urn:uuid:[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(identifier, archive.xml("OPS/zo.ncx").text("//meta[@name='dtb:uid']/@content"));
    EXPECT_EQ(opf.count("//dc:date"), 0);
    EXPECT_EQ(opf.all("//itemref/@idref"), Strings{"page-001"});
}

TEST_F(EpubPackage, CarriesMetadataWithoutWhatXmlForbids) {
    // XML 1.0 forbids the control character, so it is dropped, while the ampersand is escaped and
    // reads back unchanged.
    writer.setMetadata("Title", "Q\x01&A");
    writer.setMetadata("Author", "저자");
    writer.setMetadata("Subject", "Tests");
    writer.setMetadata("Contributor", "Alpha, Beta");
    writer.setMetadata("CreationDate", "1999");
    // Keys are case-sensitive. This later call must not replace the value set under "Title".
    writer.setMetadata("title", "ignored");
    writer.setDocTitle("<report>");
    const test::Archive archive = save();

    const test::Xml opf = archive.xml("OPS/zo.opf");
    // The condition on text leaves out elements that were written empty.
    EXPECT_EQ(opf.names("//metadata/*[text()]"), (Strings{"dc:title", "dc:creator", "dc:subject", "dc:contributor",
                                                          "dc:date", "dc:identifier", "dc:language"}));
    EXPECT_EQ(opf.all("//metadata/*[text()]"),
              (Strings{"Q&A", "저자", "Tests", "Alpha, Beta", "1999", opf.text("//dc:identifier"), "en-gb"}));
    EXPECT_EQ(archive.xml("OPS/zo.ncx").text("//docTitle/text"), "<report>");
}

TEST_F(EpubPackage, TakesItsNameFromTheFileWhenTheSourceHasNoTitle) {
    // With no "Title" in the metadata, the document title also becomes the title of the package.
    writer.setDocTitle("annual");
    EXPECT_EQ(save().xml("OPS/zo.opf").text("//dc:title"), "annual");
}

TEST_F(EpubPackage, IsNamedAfterTheBytesOfItsSourceAndItsPages) {
    // Builds a fresh book on the same writer each time, so nothing but the source and the pages
    // can make two identifiers differ. It saves over the same target and returns the identifier
    // after checking that both parts agree on it.
    const auto identifierFrom = [this](const QString& source, const std::vector<int>& pages) {
        EXPECT_TRUE(writer.create(1));
        startPage(1);
        writer.setIdentifier(source, pages);
        const test::Archive archive = save();
        const std::string identifier = archive.xml("OPS/zo.opf").text("//dc:identifier");
        EXPECT_EQ(archive.xml("OPS/zo.ncx").text("//meta[@name='dtb:uid']/@content"), identifier);
        return identifier;
    };
    const QString first = inputDir.write("a.pdf", "%PDF-1.4 one");
    const std::string identifier = identifierFrom(first, {1, 2, 3});
    EXPECT_EQ(identifierFrom(inputDir.write("copy of a.pdf", "%PDF-1.4 one"), {1, 2, 3}), identifier);
    EXPECT_NE(identifierFrom(inputDir.write("b.pdf", "%PDF-1.4 two"), {1, 2, 3}), identifier);
    // An excerpt is another book, and so is one of other pages of as many.
    const std::string excerpt = identifierFrom(first, {2});
    EXPECT_NE(excerpt, identifier);
    EXPECT_EQ(identifierFrom(first, {2}), excerpt);
    EXPECT_NE(identifierFrom(first, {1, 2}), identifier);
    EXPECT_NE(identifierFrom(first, {1, 2, 4}), identifier);
    // As integers, 256 and 1 hold the same byte values in different places, so the place of each
    // byte must count.
    EXPECT_NE(identifierFrom(first, {256}), identifierFrom(first, {1}));
    // Without a source each book is told apart from every other.
    const std::string unread = identifierFrom(inputDir.path("missing.pdf"), {1});
    EXPECT_NE(unread, identifier);
    // The same missing path and the same page still give a new identifier, so the path is no
    // substitute for the bytes.
    EXPECT_NE(identifierFrom(inputDir.path("missing.pdf"), {1}), unread);
}

TEST_F(EpubPackage, FailsWhenAPictureHasGone) {
    // The result of this call is left open. What counts is that the save reports the missing file
    // and clears the work folder.
    writer.addPicture({}, workDir.path("gone.jpg"), "gone.jpg", kDpi, true);
    expectFailedSave();
    EXPECT_EQ(workDir.files(), Strings{});
}

TEST_F(EpubPackage, FailsWhenAPageWasNeverStarted) {
    ASSERT_TRUE(writer.create(2));
    startPage(1);
    // Position 3 lies outside a book of two pages. Page 2 stays without a size, and text added
    // after this call is refused.
    startPage(3);
    EXPECT_FALSE(writer.addFlowText({}, {}, {}, true));
    expectFailedSave();
}

TEST_F(EpubPackage, FailsWhileTheAttributesOfAParagraphAreMissing) {
    CEpubDocument book(1, false);
    // The paragraph refers to a paragraph attribute and a text attribute by index, and neither
    // exists yet. They are added one at a time, which shows that both are needed and that a failed
    // save leaves the book fit to be saved again.
    CEpubLineInfo paragraph;
    paragraph.addRun(0, 0, "text");
    book.getPage(0)->resetFrames(kFixedFrameCount);
    book.getPage(0)->getFrame(kTextFrame)->addLine(std::move(paragraph));

    EXPECT_EQ(book.save(target), SaveResult::Failed);
    book.addParaAtt({});
    EXPECT_EQ(book.save(target), SaveResult::Failed);
    book.addTextAttr({});
    EXPECT_EQ(book.save(target), SaveResult::Saved);
}

TEST_F(EpubPackage, FailsAPartAtTheNextItemAfterACancel) {
    // Captures nothing, as a lambda must if it is to convert to the plain function pointer in the
    // table of cases. The same holds for addTable.
    const auto addParagraph = [](CEpubDocument& book) {
        CEpubLineInfo paragraph;
        paragraph.addRun(0, 0, "one");
        paragraph.addRun(0, 0, "two");
        book.getPage(0)->getFrame(kTextFrame)->addLine(std::move(paragraph));
    };
    const auto addTable = [](CEpubDocument& book) {
        CEpubLineInfo item;
        // The item stands for a table and not for a paragraph, so it carries -1 in place of an
        // attribute index.
        item.setParaAttIndex(-1);
        item.setTable(tableOf(lineOf("cell", {0, 0, 100, 50})));
        book.getPage(0)->getFrame(kTextFrame)->addLine(std::move(item));
    };
    const struct {
        const char* what;
        void (*write)(COgXmlPackage&, const CEpubDocumentBase&);
        int pages;
        void (*fill)(CEpubDocument&);
        // An exact count for the part. If a writer gains or loses a check for cancelling, the
        // number here has to follow.
        int reads;  ///< the part's, of which the last one must see a request that comes before it
    } cases[] = {
        {"the contents", epub::writeNcx, 2, nullptr, 3},
        {"the spine after the manifest", epub::writeOpf, 1, nullptr, 4},
        {"a page of empty frames", epub::writePages, 1, nullptr, 3},
        {"a paragraph", epub::writePages, 1, addParagraph, 6},
        {"the end of a table", epub::writePages, 1, addTable, 6},
    };
    for (const auto& c : cases) {
        CEpubDocument book(c.pages, false);
        // The frames must exist before a case fills the text frame.
        for (int page = 0; page < c.pages; ++page)
            book.getPage(page)->resetFrames(kFixedFrameCount);
        book.addParaAtt({});
        book.addTextAttr({});
        if (c.fill)
            c.fill(book);
        // Arms the cancel after the package is set up, so that the count starts with the part
        // itself. The request is cleared before the result is read and before the next run. The
        // contents of two pages, for instance, are written whole with 3 reads allowed and fail
        // with 2, because the third read then sees the request.
        const auto writesWhole = [&](int reads) {
            COgXmlPackage package(getTempDir());
            cancelAfterReadsForTest(reads);
            c.write(package, book);
            setCancelled(false);
            return !package.hasFailed();
        };
        EXPECT_TRUE(writesWhole(c.reads)) << c.what;
        EXPECT_FALSE(writesWhole(c.reads - 1)) << c.what;
    }
}

TEST_F(EpubPackage, LeavesTheCellsOfATableWithoutTextAfterACancel) {
    TextSpan large = spanOf("large", {0, 0, 50, 50});
    large.fontSize = 20;
    const std::unique_ptr<CEpubTableInfo> table = tableOf(lineOf({spanOf("small", {0, 0, 50, 50}), large}));
    const auto spans = [&](int readsBeforeCancel) {
        CDataStream output;
        COgXmlDocument xml;
        xml.attachOutput(output);
        // Counting starts just before the table is written. The request is withdrawn before the
        // XML is saved, so the output can be completed and counted.
        cancelAfterReadsForTest(readsBeforeCancel);
        epub::writeTable(xml.createRootElement("div"), *table);
        setCancelled(false);
        EXPECT_TRUE(xml.save());
        int count = 0;
        // Searching on from at + 1 steps past the match just found. Closing tags do not match, as
        // a slash follows their bracket.
        for (size_t at = output.view().find("<span"); at != std::string::npos; at = output.view().find("<span", at + 1))
            ++count;
        return count;
    };
    // The strut that opens the cell's text, and the runs before the cancel.
    EXPECT_EQ(spans(2), 3);
    EXPECT_EQ(spans(1), 2);
}

TEST_F(EpubPackage, FailsWhenTheJobIsCancelled) {
    // The fixture resets the job state when it is destroyed, so the request does not reach the
    // next test.
    setCancelled(true);
    expectFailedSave();
}

}  // namespace
}  // namespace lumvex
