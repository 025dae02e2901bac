/*
 * Checks conversion between bytes and UTF-16, both with an explicit code page and with the one
 * chosen by a selector that the whole program shares.
 */
#include <gtest/gtest.h>

#include "base/code_pages.h"
#include "support/files.h"

namespace lumvex {
namespace {

class CodePages : public testing::Test {
    // The selector outlives a test, so it is put back lest the next test start in another page.
    void TearDown() override { setCodePageSelector(kSystemCodePage); }
};

TEST_F(CodePages, ConvertsBothWays) {
    const struct {
        int page;
        const char* bytes;
        QString text;
    } cases[] = {
        {kDefaultCodePage, "a\xC3\xA9", "aé"},
        {kUtf8CodePage, "\xF0\x9F\x98\x80", "😀"},
        {437, "\x82", "é"},
        {850, "\x9B", "ø"},
        {863, "\x84", "Â"},
        {865, "\xAF", "¤"},
        {874, "\xA1", "ก"},
        {1251, "\xC6", "Ж"},
        {1252, "\x80", "€"},
        {932, "\x82\xA0", "あ"},
        {936, "\xB0\xA1", "啊"},
        {949, "\xB0\xA1", "가"},
        {950, "\xA4\x40", "一"},
    };
    for (const auto& [page, bytes, text] : cases) {
        EXPECT_EQ(multiByteToWide(page, bytes), text) << page;
        EXPECT_EQ(wideToMultiByte(page, text), bytes) << page;
    }
    // An unknown page gives an empty text, and wideToMultiByte ends at the first null character.
    EXPECT_EQ(multiByteToWide(12345, "a"), "");
    EXPECT_EQ(wideToMultiByte(kUtf8CodePage, std::u16string(u"a\0b", 3)), "a");
}

TEST_F(CodePages, BytesArePairedOnlyInADoubleBytePage) {
    EXPECT_FALSE(isDbcsLead('\xE2', '\x82'));
    EXPECT_EQ(dbcsToQString("a€😀"), "a€😀");
    EXPECT_EQ(dbcsToQString("\xE9t€\xE9"), "ét€é");
    // With an explicit length, a null byte is kept as a character.
    EXPECT_EQ(dbcsToQString({"a\0b", 3}).size(), 3);
    EXPECT_EQ(qstringToDbcs(u"a€"), "a€");

    setCodePageSelector(1252);
    EXPECT_EQ(dbcsToQString("\xE9t\xE9"), "été");
    EXPECT_EQ(utf16ToDbcsCode(u'€'), 0x80);
    EXPECT_EQ(utf8OrAnsiToWide("\xE9"), "é");

    setCodePageSelector(936);
    // 0x81 opens a pair but a blank cannot close it, so both bytes become one "□". The lone lead
    // byte at the end is read as a single character.
    EXPECT_EQ(dbcsToQString("a\xB0\xA1\x81 \xE9"), "a啊□é");
    EXPECT_EQ(qstringToDbcs(u"a啊가"), "a\xB0\xA1\x25\xA1");
}

}  // namespace
}  // namespace lumvex
