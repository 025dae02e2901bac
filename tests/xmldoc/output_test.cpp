/*
 * Writes trees and documents to strings, files and the clipboard and compares the results, often
 * byte for byte. written() gives a tree alone, while save() puts a declaration and the header's
 * comments around the root and can pass the bytes through a filter. What loading found decides
 * what may be saved back: a file that was broken or could not be read must keep its content.
 */
#include <QFile>

#include <gtest/gtest.h>

#include "dom_text.h"
#include "support/files.h"
#include "xmldoc/document.h"

namespace lumvex {
namespace {

using test::flat;
using test::readFile;
using test::TempDir;
using test::tree;

std::string written(CDomElement& element, const DomWriteOptions& options = {}) {
    return element.writeWithHeader(nullptr, options).value();
}

class Reversing : public CDomFilter {
    std::string encode(std::string_view bytes) override { return {bytes.rbegin(), bytes.rend()}; }
    // Reversing twice restores the input, so one function serves both directions.
    std::string decode(std::string_view bytes) override { return encode(bytes); }
};

TEST(Output, PlacesContentBeforeTheChildOfItsPosition) {
    CDomElement root("<r>");
    root.addAttribute("v", "a<b");
    root.addChildByName("a");
    // Even an empty text makes b an open element with a blank indented line instead of a
    // self-closing tag.
    root.addChildByName("b").addText("", 0);
    // Position 1 puts content before b, and 5, past the last child, after it, though 5 is added
    // first. Comments lead in both places, but text precedes CDATA before a child and follows it
    // at the end. Only text is escaped.
    for (const int position : {5, 1}) {
        root.addText("t&", position);
        root.addCData("d&", position);
        root.addComment("c&", position);
    }
    EXPECT_EQ(written(root),
              "<r v=\"a&lt;b\">\r\n"
              "\t<a/>\r\n"
              "\t<!--c&-->\r\n"
              "\tt&amp;\r\n"
              "\t<![CDATA[d&]]>\r\n"
              "\t<b>\r\n"
              "\t\t\r\n"
              "\t</b>\r\n"
              "\t<!--c&-->\r\n"
              "\t<![CDATA[d&]]>\r\n"
              "\tt&amp;\r\n"
              "</r>\r\n");
    EXPECT_EQ(written(*tree("<r v='&lt;'><a/></r>"), {.form = DomForm::Plain, .withChildren = false}),
              "<r v=\"<\"/>\r\n");
}

TEST(Output, FollowsTheFormat) {
    const auto root = tree("<r><a>t</a></r>");
    root->setFormat({.useSpaces = true, .indentCount = 2, .inlineText = true});
    EXPECT_EQ(written(*root), "<r>\r\n  <a>t</a>\r\n</r>\r\n");
    // Memory output breaks the line after the opening tag even with inlineText.
    EXPECT_EQ(written(*root, {.kind = DomOutput::Memory}), "<r>\r\n  <a>\r\nt</a>\r\n</r>\r\n");

    root->setFormat({.indentCount = 80});
    // Setting the format on the root reaches its child, with the indent capped at 50.
    EXPECT_EQ(root->childAt(0)->getFormat().indentCount, 50);
}

TEST(Output, FilesDeclareTheirEncodingAndMemoryKeepsTheDeclaration) {
    const TempDir dir;
    CDomDocument document;
    document.loadText("<?xml version='1.0'?><!--before--><é/><!--after-->");
    const std::string body = "\r\n<!--before-->\r\n<é/>\r\n<!--after-->\r\n";

    std::string memory = "prefix ";
    ASSERT_TRUE(document.saveToMemory(memory));
    EXPECT_EQ(memory, "prefix <?xml version='1.0'?>" + body);

    ASSERT_TRUE(document.save(dir.path("8.xml")));
    EXPECT_EQ(readFile(dir.path("8.xml")), R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>)" + body);

    ASSERT_TRUE(document.save(dir.path("16.xml"), {.kind = DomOutput::Utf16File}));
    // The units are viewed as host bytes, which match the FF FE mark on a little-endian machine.
    // The length is passed because the bytes contain zeros.
    const std::u16string units = QString::fromStdString(domDeclaration("UTF-16") + body).toStdU16String();
    EXPECT_EQ(readFile(dir.path("16.xml")),
              "\xFF\xFE" + std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2));
}

TEST(Output, EveryKindOfFileLoadsBack) {
    const TempDir dir;
    Reversing reversing;
    CDomDocument document;
    document.loadText("<r a='😀'>text<b/></r>");
    for (const DomOutput kind : {DomOutput::Utf8File, DomOutput::Utf16File}) {
        for (CDomFilter* filter : std::initializer_list<CDomFilter*>{nullptr, &reversing}) {
            ASSERT_TRUE(document.save(dir.path("file"), {.kind = kind, .filter = filter}));
            // Reversal moves the first byte to the end: the declaration's opening bracket in
            // UTF-8, the FF of the byte order mark in UTF-16. Unfiltered files end in a line feed
            // or its zero high byte.
            EXPECT_EQ(readFile(dir.path("file")).ends_with('<') || readFile(dir.path("file")).ends_with('\xFF'),
                      filter != nullptr);
            const CDomDocument loaded(dir.path("file"), filter);
            EXPECT_EQ(loaded.getStatus(), DomStatus::Loaded);
            EXPECT_EQ(flat(*loaded.getRoot()), "<r a='😀'>text<b/></r>");
        }
    }
}

TEST(Output, ReportsAFileThatCannotBeWritten) {
    CDomDocument document;
    document.loadText("");
    EXPECT_FALSE(document.save(TempDir().path("missing/file")));
    // This device can be opened but reports a full disk on writing, so the failure comes later
    // than in the case above.
    EXPECT_FALSE(document.save("/dev/full"));
    EXPECT_FALSE(document.save());
}

TEST(Output, SavesBackOnDestructionOnlyWhatWasLoadedWhole) {
    const TempDir dir;
    const std::string broken = domDeclaration() + "<r><a></r>";
    for (const QString& path : {dir.write("whole", domDeclaration() + "<r/>"), dir.write("broken", broken)}) {
        CDomDocument document(path);
        document.setSaveOnDestroy(true);
        // Both documents are changed, and each destructor runs at the end of its pass, before the
        // files are checked below.
        document.setValue("", "key", "value");
    }
    EXPECT_EQ(CDomDocument(dir.path("whole")).getValue("", "key"), "value");
    EXPECT_EQ(readFile(dir.path("broken")), broken);
}

TEST(Output, NeverSavesBackOverAFileThatCouldNotBeRead) {
    // 2^31 bytes is one more than a signed 32-bit size can hold; a sparse file of that length
    // takes almost no disk space.
    constexpr qint64 kTooLargeToRead = qint64{1} << 31;
    const TempDir dir;
    QFile sparse(dir.write("huge", ""));
    ASSERT_TRUE(sparse.resize(kTooLargeToRead));
    EXPECT_FALSE(CDomDocument(sparse.fileName()).save());
    EXPECT_EQ(sparse.size(), kTooLargeToRead);
    // A file that does not exist has no content to lose, so saving may create it.
    EXPECT_TRUE(CDomDocument(dir.path("missing")).save());
}

TEST(Output, TheClipboardCarriesATree) {
    ASSERT_TRUE(tree("<r><a k='&amp;'>t</a></r>")->childAt(0)->copyToClipboard());
    EXPECT_EQ(flat(*domPasteElement()), "<a k='&amp;'>t</a>");
    setDomClipboardText("<a>");
    EXPECT_EQ(domPasteElement(), nullptr);
}

}  // namespace
}  // namespace lumvex
