/*
 * Compares escaped and unescaped text with expected strings: escaping leaves numeric references
 * alone by default, and unescaping makes a single pass.
 */
#include <gtest/gtest.h>

#include "xmldoc/escaping.h"

namespace lumvex {
namespace {

TEST(Escaping, KeepsCharacterReferencesUnlessToldOtherwise) {
    EXPECT_EQ(domEscape("<é> \"'&amp; &#169;"), "&lt;é&gt; &quot;&apos;&amp;amp; &#169;");
    EXPECT_EQ(domEscape("&#169;", DomReferences::Escape), "&amp;#169;");
}

TEST(Escaping, ResolvesEntitiesAndWholeCodePoints) {
    // Zero, a surrogate, a value above 0x10FFFF and one with too many digits each become U+FFFD;
    // unknown or digitless references stay as written.
    const std::pair<const char*, const char*> cases[] = {
        {"&#x41;&#X42;&#67;&lt;&gt;&quot;&apos;", "ABC<>\"'"},
        {"&amp;lt;", "&lt;"},
        {"&#x1F600;", "😀"},
        {"&#65", "A"},
        {"&#65B", "AB"},
        {"&#0;&#xD800;&#x110000;&#99999999999999999999;", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"&nbsp; &#; &#x &", "&nbsp; &#; &#x &"},
    };
    for (const auto& [stored, plain] : cases)
        EXPECT_EQ(domUnescape(stored), plain);
}

}  // namespace
}  // namespace lumvex
