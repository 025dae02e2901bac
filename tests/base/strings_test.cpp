/*
 * Checks the helpers for characters, byte strings, UTF-16 buffers and text packed two bytes to a
 * code. The functions that look alike differ in what they do with bytes above 127, with case and
 * with the end of a buffer, and the cases are chosen to show this. Results are mostly counts or
 * indexes, with -1 for a search that finds nothing.
 */
#include <array>
#include <cctype>

#include <gtest/gtest.h>

#include "base/byte_strings.h"
#include "base/characters.h"
#include "base/packed_text.h"
#include "base/utf16.h"
#include "support/files.h"

namespace lumvex {
namespace {

TEST(Characters, ClassesAreThoseOfTheCLocale) {
    const std::pair<bool (*)(char), int (*)(int)> classes[] = {
        {isAlphaChar, std::isalpha},     {isDigitChar, std::isdigit}, {isAlnumChar, std::isalnum},
        {isHexDigitChar, std::isxdigit}, {isSpaceChar, std::isspace}, {isUpperChar, std::isupper},
        {isLowerChar, std::islower},     {isPrintChar, std::isprint}};
    for (const auto& [ours, reference] : classes) {
        // Bytes from 128 up must belong to no class. The reference is called only below 128, so
        // the test does not depend on how a locale treats the rest.
        for (int byte = 0; byte < 256; ++byte)
            EXPECT_EQ(ours(static_cast<char>(byte)), byte < 128 && reference(byte) != 0) << byte;
    }
}

TEST(ByteStrings, SearchesAndComparesIgnoringCase) {
    // The match starts inside a failed attempt: "aa" fits at 0 but the third character does not,
    // so the search must go on from 1.
    EXPECT_EQ(findNoCase("aaab", "aab"), 1);
    EXPECT_EQ(findNoCase("aBxab", "Ab", 1), 3);
    EXPECT_EQ(findNoCase("ab", ""), -1);
    EXPECT_EQ(findNoCase("ab", "a", 9), -1);
    EXPECT_EQ(strCmpNoCase("aB", "Ab"), 0);
    // The shorter text ends first, so the result is 0 minus the lower-cased "b".
    EXPECT_EQ(strCmpNoCase("a", "AB"), -'b');
    EXPECT_GT(strCmpNoCase("\xE9", "z"), 0);
    EXPECT_EQ(strCmpNoCase("A\xE9", u"a\u01E9"), -0x100);
    EXPECT_EQ(skipPastLastColon("a:C:/dir"), "/dir");
    // A colon in first place does not count as a separator.
    EXPECT_EQ(skipPastLastColon(":abc"), ":abc");
}

TEST(Utf16, CopiesNeverLeaveTheirBuffer) {
    std::array<char16_t, 5> buffer{};
    EXPECT_EQ(u16StrCopy(buffer, std::u16string(u"ab\0c", 4)), 2u);
    // Two of the five units are used and one is kept for the terminator, so only "xy" fits.
    EXPECT_EQ(u16StrCat(buffer, u"xyz"), 2u);
    EXPECT_EQ(std::u16string(buffer.data()), u"abxy");

    buffer.fill(u'#');
    // No terminator lies within the buffer, so there is no end to append to and nothing is
    // written.
    EXPECT_EQ(u16StrCat(buffer, u"x"), 0u);
    EXPECT_EQ(u16CopyViaQChar(buffer, u"uvwxyz", 6), 5u);
    // This copy adds no terminator: the old "wxy" stays behind "ab", which is why the next check
    // passes the size.
    EXPECT_EQ(u16CopyViaQChar(buffer, u"abc", 2), 2u);
    EXPECT_EQ(std::u16string(buffer.data(), buffer.size()), u"abwxy");
    EXPECT_EQ(u16StrCopyN(buffer, u"q", 3), 1u);
    EXPECT_EQ(u16StrLenSafe(buffer.data()), 1u);
    EXPECT_EQ(u16StrLenSafe(nullptr), 0u);
}

TEST(Utf16, ComparesAndSearchesByUnit) {
    EXPECT_EQ(u16StrCmp(u"ab", u"ad"), -2);
    EXPECT_EQ(u16StrCmpSign(u"abc", u"ab"), 1);
    // Here the byte 0xE9 is widened with its sign to 0xFFE9, while u16StrCmpNoCase below takes it
    // as the Latin-1 letter é.
    EXPECT_EQ(u16StrCmpBytes(u"\uFFE9", "\xE9"), 0);
    EXPECT_EQ(u16StrCmpNoCase(u"aBé", "Ab\xE9"), 0);
    EXPECT_EQ(u16StrCmpNoCase(u"a", "Z"), -1);
    // Only ASCII letters are folded.
    EXPECT_EQ(u16StrCmpNoCase(u"É", u"é"), -1);
    EXPECT_EQ(u16StrRChr(u"abab", u'a'), 2);
    EXPECT_EQ(u16StrStr(u"xAB", u"ab"), -1);
    EXPECT_EQ(u16StrStrNoCase(u"xAB", u"ab"), 1);
    EXPECT_EQ(u16StrPBrk(u"a;b,", ",;"), 1);
    EXPECT_EQ(u16RunLength(u"éaaab", 2), 2);
}

TEST(PackedText, PairsOfBytesBecomeOneCode) {
    // A pair joins into one code with its first byte on top, and CR LF becomes LF. A lone CR
    // stays, and so does a last byte without a partner.
    EXPECT_EQ(dbcsToU16Codes("a\xB0\xA1\r\n\r\xE9"), "a\uB0A1\n\ré");
    // The way back is not exact: é has no pair and becomes a space.
    EXPECT_EQ(u16CodesToDbcs(u"a\uB0A1\né"), "a\xB0\xA1\r\n ");
    EXPECT_EQ(qstringToBytes(u"a\uB000"), "a\xB0");
    EXPECT_EQ(qstringToBytes(QString(40, u'\uB0A1'), kShortNameLength).size(), 62u);
    // The limit counts characters and not bytes, so 2 covers three bytes.
    EXPECT_EQ(bytesToQString("a\xB0\xA1z", 2), "a\uB0A1");
    EXPECT_EQ(bytesToQString("a\xB0\xA1\xB0"), "a\uB0A1");
    EXPECT_EQ(bytePairsToU16("\x30\x42z"), "あ");
    EXPECT_EQ(qstringToUtf16Bytes(QString(40, 'a')).size(), 63u);

    std::string mixed = "A\x83Z-Z";
    bytesLowerSkipDbcs(mixed);
    // The first Z is the second byte of the pair that 0x83 opens, and lowering it would change
    // that character.
    EXPECT_EQ(mixed, "a\x83Z-z");
}

}  // namespace
}  // namespace lumvex
