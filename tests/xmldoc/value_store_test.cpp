/*
 * Sets and reads attribute values by section path and key, directly on a document or through a
 * DomStore. A DomStore refers to a document or a file path, and the same calls must give the same
 * results on both; with a path, values have to last in the file from call to call. Setting creates
 * absent sections, but a broken file is refused and keeps its bytes.
 */
#include <gmock/gmock.h>

#include "dom_text.h"
#include "support/files.h"
#include "xmldoc/value_store.h"

namespace lumvex {
namespace {

using test::flat;
using test::TempDir;
using testing::ElementsAre;

TEST(ValueStore, SettingCreatesAndRemovesSections) {
    CDomDocument document;
    document.setValue("x\\y", "k", "a&b");
    document.setValue("x\\z", "k", "1");
    document.setValue("x", "k", "2");
    EXPECT_EQ(flat(*document.getRoot()), "<root><x k='2'><y k='a&amp;b'/><z k='1'/></x></root>");
    EXPECT_EQ(document.getValue("x\\y", "k"), "a&b");

    // Without a value the attribute goes; without a key the whole section goes. The root cannot be
    // removed this way, so the last call changes nothing.
    document.setValue("x", "k", std::nullopt);
    document.setValue("x\\y", std::nullopt, std::nullopt);
    document.setValue("", std::nullopt, std::nullopt);
    EXPECT_EQ(flat(*document.getRoot()), "<root><x><z k='1'/></x></root>");
}

TEST(ValueStore, ValuesLastInADocumentAndInAFile) {
    const TempDir dir;
    CDomDocument document;
    for (const DomStore& store : {DomStore(document), DomStore(dir.path("store.xml"))}) {
        EXPECT_EQ(domGetInt(store, "s", "int", -7), -7);
        EXPECT_TRUE(domSetInt(store, "s", "int", -1));
        EXPECT_TRUE(domSetInt64(store, "s", "long", -5'000'000'000));
        EXPECT_TRUE(domSetFloat(store, "s", "float", 1.5f));
        EXPECT_TRUE(domSetStringW(store, "s", "text", u"é"));
        EXPECT_TRUE(domSetString(store, "t", "empty", ""));
        EXPECT_TRUE(domRenameElement(store, "t", "u"));
        EXPECT_FALSE(domRenameElement(store, "t", "v"));

        EXPECT_EQ(domGetInt(store, "s", "int"), -1);
        EXPECT_EQ(domGetInt64(store, "s", "long"), -5'000'000'000);
        EXPECT_EQ(domGetFloat(store, "s", "float"), 1.5f);
        EXPECT_EQ(domGetStringCodePage(store, "s", "text", "", 1252), "\xE9");
        // An empty stored value counts as absent and gives the fallback.
        EXPECT_EQ(domGetString(store, "u", "empty", "fallback"), "fallback");
        EXPECT_THAT(domListChildren(store, ""), ElementsAre("s", "u"));
        // The int -1 is stored unsigned, as 2^32 - 1 = 4294967295, and still reads back as -1; the
        // 64-bit value keeps its sign.
        EXPECT_THAT(domListAttributes(store, "s"),
                    ElementsAre(DomNamedValue{"int", "4294967295"}, DomNamedValue{"long", "-5000000000"},
                                DomNamedValue{"float", "1.500000"}, DomNamedValue{"text", "é"}));
    }
}

TEST(ValueStore, LeavesABrokenFileAlone) {
    const TempDir dir;
    const QString path = dir.write("store.xml", "<r><a k='1'></r>");
    EXPECT_FALSE(domSetInt(path, "a", "k", 2));
    EXPECT_EQ(test::readFile(path), "<r><a k='1'></r>");
    // A missing file alone would load as an empty document; here its folder is missing too, so
    // saving fails.
    EXPECT_FALSE(domSetInt(dir.path("missing/store.xml"), "a", "k", 2));
}

TEST(ValueStore, AttributesTakeOnlyFormatsForOneFloat) {
    CDomAttribute attribute("k", " +12.5px");
    EXPECT_EQ(attribute.getInt(), 12);
    EXPECT_EQ(attribute.getFloat(), 12.5f);

    EXPECT_TRUE(attribute.setFloatFormat(2.5f, "%.2f%%"));
    // Each asks for something other than one double: a pointer, two numbers, an extra int for the
    // width, a long double, or nothing at all.
    for (const char* format : {"%s", "%n", "%f %f", "%*f", "%Lf", "none"})
        EXPECT_FALSE(attribute.setFloatFormat(1, format)) << format;
    // The refused formats have left the earlier value in place.
    EXPECT_EQ(attribute.getValue(), "2.50%");
}

}  // namespace
}  // namespace lumvex
