/*
 * Builds element trees in a document and compares the exact bytes that reach an in-memory stream.
 * Output leaves the tree in two ways: save writes what is left and ends the part, while
 * flushElement writes the finished content early and keeps the element open for more. Values are
 * escaped according to their C++ type. After a save, attachOutput begins the next part, even on
 * the same stream.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "base/data_stream.h"
#include "ooxml/xml_document.h"

namespace lumvex {
namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

class XmlDocument : public testing::Test {
protected:
    XmlDocument() { document.attachOutput(output); }

    /// What has reached the output after the declaration.
    std::string written() const {
        // The view spans the whole stream, so only the first declaration is cut off; that of a
        // later part stays in the result.
        EXPECT_THAT(std::string(output.view()), testing::StartsWith(kDeclaration));
        return std::string(output.view().substr(kDeclaration.size()));
    }

    std::string saved() {
        EXPECT_TRUE(document.save());
        return written();
    }

    // Declared before the document, so that the stream outlives the document that writes to it.
    CDataStream output;
    COgXmlDocument document;
};

std::string asAttribute(const XmlValue& value) {
    return COgXmlAttNode("a").setValue(value).value();
}

TEST_F(XmlDocument, WritesTagsInTheirExactForms) {
    // An optional without a value drops its attribute, whereas an empty string keeps it as a="".
    COgXmlElement& root = document.createRootElement("w:root", {{"b", 1}, {"a", ""}, {"gone", std::optional<int>()}});
    root.add("plain", {{"gone", onlyIf(false)}, {"flag", onlyIf(true)}});
    // An element made by addEmpty swallows later text and children and keeps its short tag.
    root.addEmpty("closed", {{"x", -5}}).addText("unseen").add("unseen");
    // Children win over text: the text of "mixed" disappears once it has a child.
    root.add("mixed").addText("unseen").add("child").addText("a<").addText(7);
    // In raw text a bare ampersand is escaped, but a character reference passes as it is.
    root.appendChild(document.createElement("grafted").appendRawText("&").appendRawText("&#160;"));

    EXPECT_EQ(saved(), R"(<w:root b="1" a=""><plain flag="1"></plain><closed x="-5" />)"
                       R"(<mixed><child>a&lt;7</child></mixed><grafted>&amp;&#160;</grafted></w:root>)");
}

TEST(XmlValues, TextIsEscapedAndCleanedButVocabularyIsNot) {
    // Text ends at the first null character. Characters that XML 1.0 forbids are dropped, among
    // them most control characters, U+FFFE, U+FFFF and unpaired surrogates; tab, line feed and
    // carriage return stay.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"<a href=\"x\">&'", "&lt;a href=&quot;x&quot;&gt;&amp;'"},
        {{u'a', u'\0', u'b'}, "a"},
        {u"a\x01\x0B\x1F\t\n\r\x7F", "a\t\n\r\x7F"},
        {u"\uFFFD\xFFFE\xFFFF", "\uFFFD"},
        {u"\u0080\u07FF\u0800中\U0001F600\U0010FFFF", "\u0080\u07FF\u0800中\U0001F600\U0010FFFF"},
        {{0xDC00, u'a', 0xD800, u'b', 0xD800}, "ab"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(asAttribute(QStringView(text)), expected);
    // A std::string is read as UTF-8, and a byte that is invalid there becomes U+FFFD.
    EXPECT_EQ(asAttribute(std::string("R&D 中\x01\xFF")), "R&amp;D 中\uFFFD");
    EXPECT_EQ(asAttribute(QChar('"')), "&quot;");
    // A string literal counts as markup vocabulary and is not escaped, so text from a document has
    // to come in as a string object.
    EXPECT_EQ(asAttribute("R&D"), "R&D");
}

TEST(XmlValues, NumbersAreNeverCut) {
    EXPECT_EQ(asAttribute(Hex{0}), "000000");
    EXPECT_EQ(asAttribute(Hex{0xFF}), "0000FF");
    // Six digits are the minimum width, not a limit: 0xFF is padded to 0000FF, while seven digits
    // stay seven.
    EXPECT_EQ(asAttribute(Hex{0x1000ABC}), "1000ABC");
    EXPECT_EQ(asAttribute(Hex{0xFF00000A}), "FF00000A");
    EXPECT_EQ(asAttribute(0x80000000U), "2147483648");
    EXPECT_EQ(asAttribute(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST_F(XmlDocument, FindsAnAttributeThatWasBuiltInSteps) {
    COgXmlAttNode style("style");
    style.appendValue("left:").appendValue(3).appendSemicolon().appendValue(QString("a=\"b\""));
    COgXmlElement& root = document.createRootElement("r", {{"xstyle", "no"}, {"empty", ""}});
    // Of two attributes with one name the lookup finds the first. "xstyle" precedes both, to show
    // that whole names are compared.
    root.addAttribute(style).addAttribute("style", "second");

    EXPECT_EQ(root.findAttributeValue("style"), "left:3;a=&quot;b&quot;");
    EXPECT_EQ(root.findAttributeValue("empty"), "");
    for (const char* absent : {"Style", "a", ""})
        EXPECT_EQ(root.findAttributeValue(absent), std::nullopt) << absent;
}

TEST_F(XmlDocument, EachPartHasItsOwnProlog) {
    document.addDocumentType("<!DOCTYPE a>");
    document.createRootElement("a");
    ASSERT_TRUE(document.save());
    document.attachOutput(output);
    document.omitDeclaration();
    document.createRootElement("b");
    ASSERT_TRUE(document.save());
    document.attachOutput(output);

    // The prolog settings last for one part: the second has no document type, and the third has
    // its declaration back although it has no root.
    EXPECT_EQ(saved(), "<!DOCTYPE a><a></a><b></b>" + kDeclaration);
}

TEST_F(XmlDocument, FlushingStreamsWhatOneSaveWouldWrite) {
    COgXmlElement& root = document.createRootElement("sheet");
    root.addEmpty("before");
    COgXmlElement& rows = root.add("rows", {{"n", 3}});
    rows.addEmpty("one");
    // Writes the start tags down to this element and its children so far, but no end tag, so that
    // more rows can follow.
    document.flushElement(rows);
    EXPECT_EQ(written(), R"(<sheet><before /><rows n="3"><one />)");

    rows.addEmpty("two");
    document.flushElement(rows);
    rows.addEmpty("three");
    document.flushElement(rows, true);
    root.addEmpty("after");
    document.flushElement(root);
    root.addEmpty("last");
    EXPECT_EQ(saved(), R"(<sheet><before /><rows n="3"><one /><two /><three /></rows><after /><last /></sheet>)");
}

TEST_F(XmlDocument, AFirstFlushThatClosesWritesTheEndTag) {
    COgXmlElement& body = document.createRootElement("doc").add("body");
    body.addEmpty("p");
    document.flushElement(body, true);
    EXPECT_EQ(saved(), "<doc><body><p /></body></doc>");
}

TEST_F(XmlDocument, FlushedElementsAreUsedAgainAndStartBlank) {
    COgXmlElement& root = document.createRootElement("r");
    std::set<const COgXmlElement*> used;
    std::string expected = "<r>";
    for (int page = 0; page < 10; ++page) {
        COgXmlElement& outer = root.add("a", {{"n", page}}).repeat(2);
        used.insert({&outer, &outer.add("b").addText(page)});
        // Flushed children go back for reuse, so "outer" must not be touched after this. Ten pages
        // of two elements need just two objects, and no attribute or text of the preceding page
        // may show through.
        document.flushElement(root);
        const std::string once = QString(R"(<a n="%1"><b>%1</b></a>)").arg(page).toStdString();
        expected += once + once;
    }
    EXPECT_EQ(saved(), expected + "</r>");
    EXPECT_EQ(used.size(), 2U);
}

TEST_F(XmlDocument, AFailedFlushFailsThatPartOnly) {
    CDataStream broken(nullptr);
    document.attachOutput(broken);
    document.flushElement(document.createRootElement("lost"));
    // The error of the flush is kept until save reports it; attaching another output then starts
    // afresh.
    EXPECT_FALSE(document.save());

    document.attachOutput(output);
    document.createRootElement("next");
    EXPECT_EQ(saved(), "<next></next>");
}

}  // namespace
}  // namespace lumvex
