/*
 * Feeds texts to the parser and checks the status and the tree, which flat() writes back. Loaded
 * stands for a text read without gaps, Defaulted for one whose declaration or root was absent, and
 * Broken for one that could not be read through. Empty text and a missing file count as loaded and
 * get a default root.
 */
#include <gtest/gtest.h>

#include "dom_text.h"
#include "support/files.h"
#include "xmldoc/document.h"
#include "xmldoc/parser.h"

namespace lumvex {
namespace {

using test::flat;

TEST(Parser, ReadsElementsAttributesAndContent) {
    // Spaces around text are dropped, and a processing instruction becomes a comment. In the last
    // two cases a self-closing element becomes the root only while there is none, but an element
    // with its own end tag replaces the root so far: a gives way to b, b to c, and d changes
    // nothing.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<a><b x="1"/> hello <c>t</c> </a>)", "<a><b x='1'/>hello<c>t</c></a>"},
        {"<item  />", "<item/>"},
        {"<a\r\n x = \"1\"\n\ty='2'\n/>", "<a x='1' y='2'/>"},
        {R"(<a x="1>/>" y='>"' z="&amp;"></a>)", "<a x='1>/>' y='>&quot;' z='&amp;'/>"},
        {"<a><!-- <b> --><![CDATA[</a>]]></a>", "<a><!-- <b> --><![CDATA[</a>]]></a>"},
        {"<a><?run a>b?></a>", "<a><!--run a>b--></a>"},
        {"<a>what?></a>", "<a>what?></a>"},
        {"dropped<![CDATA[x]]></z><a/><b/>", "<a/>"},
        {"<a/><b></b><c></c><d/>", "<c/>"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(flat(*test::tree(text)), expected);
}

TEST(Parser, TellsWhatWasMissing) {
    const struct {
        const char* text;
        DomStatus status;
        const char* root;
    } cases[] = {
        {"", DomStatus::Loaded, "root"},
        {"\xEF\xBB\xBF<?xml version='1.0'?><a/>", DomStatus::Loaded, "a"},
        {"<?xml version='1.0'?> <!-- only -->", DomStatus::Defaulted, "root"},
        {"<?xml-stylesheet href='a'?><a/>", DomStatus::Defaulted, "a"},
        {"<a><?xml version='1.0'?></a>", DomStatus::Defaulted, "a"},
        {"<a></a><b>", DomStatus::Broken, "a"},
        {"<a><b></a>", DomStatus::Broken, ""},
        {"<a x=\"", DomStatus::Broken, ""},
        {"<!DOCTYPE a><a/>", DomStatus::Broken, ""},
    };
    // One document serves all cases, so each load must clear what the one before left, such as its
    // root.
    CDomDocument document;
    for (const auto& [text, status, root] : cases) {
        EXPECT_EQ(document.loadText(text), status) << text;
        EXPECT_EQ(document.getRoot() ? document.getRoot()->getName() : "", root) << text;
    }
    EXPECT_EQ(document.load(test::TempDir().path("missing")), DomStatus::Loaded);
    EXPECT_TRUE(document.isValid());
}

TEST(Parser, RefusesNestingThatIsTooDeep) {
    const auto nested = [](int depth) { return QString("<a>").repeated(depth) + QString("</a>").repeated(depth); };
    CDomDocument document;
    EXPECT_EQ(document.loadTextW(nested(kDomMaxDepth)), DomStatus::Defaulted);
    // Copying and comparing must cope with the greatest depth allowed, too.
    EXPECT_FALSE(CDomDocument(document).differs(document));
    EXPECT_EQ(document.loadTextW(nested(kDomMaxDepth + 1)), DomStatus::Broken);
    // Half a million levels must be refused without exhausting the stack.
    EXPECT_EQ(document.loadTextW(nested(500'000)), DomStatus::Broken);
}

TEST(Parser, ATextCutAnywhereIsBroken) {
    const std::string text = R"(<a x='1' y="&#65;"><!--c--><![CDATA[d]]><?p?><b/>t</a>)";
    // Starts at 1 because empty text counts as loaded, and stops short of the full text, which is
    // complete.
    for (std::size_t size = 1; size < text.size(); ++size) {
        // An exact copy on the heap lets the sanitizer see any read past the end.
        const std::vector<char> cut(text.begin(), text.begin() + size);
        EXPECT_EQ(CDomDocument().loadText({cut.data(), size}), DomStatus::Broken) << size;
    }
}

}  // namespace
}  // namespace lumvex
