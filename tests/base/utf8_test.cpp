/*
 * Checks the conversions between UTF-8 and UTF-16, first with every valid character and then with
 * faulty input. The strict decoder stops at a fault and keeps what came before, while the lenient
 * ones go on and put in marks.
 */
#include <array>

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "support/files.h"

namespace lumvex {
namespace {

TEST(Utf8, EveryCharacterMakesTheRoundTrip) {
    std::u32string all;
    for (char32_t codePoint = 1; codePoint <= QChar::LastValidCodePoint; ++codePoint) {
        // Surrogates are halves of UTF-16 pairs and have no UTF-8 form of their own.
        if (!QChar::isSurrogate(codePoint))
            all += codePoint;
    }
    const QString text = QString::fromStdU32String(all);
    const std::string bytes = utf16ToUtf8(text);
    // Compared within EXPECT_TRUE so that a failure does not print more than a million characters.
    EXPECT_TRUE(bytes == text.toStdString());
    EXPECT_TRUE(utf8DecodeToU16(bytes) == text);
    EXPECT_TRUE(utf8ToU16Lenient(bytes) == text);
    EXPECT_TRUE(isValidUtf8(bytes));
}

TEST(Utf8, ALoneSurrogateBecomesTheReplacementCharacter) {
    // The literal is split because "a" is a hexadecimal digit and would be read as part of the
    // escape before it.
    EXPECT_EQ(utf16ToUtf8(u"\xDE00"
                          "a\xD83D"),
              "\uFFFDa\uFFFD");
    // Each value is cut to 16 bits, so 0x100E9 becomes 0xE9, é. The replacement character is
    // written as a space.
    EXPECT_EQ(utf8EncodeValues(std::u32string(U"\U000100E9\uFFFD")), "é ");
}

TEST(Utf8, ABufferTakesWholeCharactersAndItsTerminator) {
    std::array<char, 7> buffer{};
    // The emoji takes four bytes. Size 5 would hold "a" and the emoji but not the terminator, so
    // the emoji is left out whole.
    for (const auto& [size, expected] : {std::pair{1u, ""}, {2u, "a"}, {5u, "a"}, {6u, "a😀"}, {7u, "a😀b"}}) {
        buffer.fill('#');
        EXPECT_EQ(utf16ToUtf8Copy(std::span(buffer).first(size), u"a😀b"), std::string_view(expected).size());
        EXPECT_STREQ(buffer.data(), expected);
    }
    EXPECT_EQ(utf16ToUtf8Copy({}, u"a"), 0u);
}

TEST(Utf8, DecodingStopsAtTheFirstFault) {
    for (const char* fault :
         {"\x80z", "\xC0\x80z", "\xED\xA0\x80z", "\xF4\x90\x80\x80z", "\xFFz", "\xE2zz", "\xE2\x82"})
        EXPECT_EQ(utf8DecodeToU16(std::string("ab") + fault), "ab");
}

TEST(Utf8, TheUncheckedDecodersMarkWhatTheyCannotRead) {
    // 0xC3 takes the low six bits of ")" without a check: 0xC0 + 0x29 = 0xE9, é. The sequence cut
    // off at the end adds nothing.
    EXPECT_EQ(utf8ToU16Lenient("\xF8\xC3)\xE2\x82"), "?é");
    EXPECT_EQ(utf8ToWideSimple("\x80\xE2\x82\xAC"), "?€");
    // A sequence cut off by the end of the text still passes, but one broken by another character
    // does not.
    EXPECT_TRUE(isValidUtf8("a\xC3"));
    EXPECT_FALSE(isValidUtf8("\xC3z"));
    EXPECT_FALSE(isValidUtf8("\x80"));
}

}  // namespace
}  // namespace lumvex
