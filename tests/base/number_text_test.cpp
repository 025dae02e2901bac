/*
 * Checks the conversions between numbers and text in both directions. Formatting doubles is held
 * against snprintf, while the integer and parsing tests list their expected results. The parsers
 * are lenient: they report no error, and return 0 where they find no number.
 */
#include <climits>
#include <cstdio>

#include <gtest/gtest.h>

#include "base/number_text.h"

namespace lumvex {
namespace {

TEST(NumberText, FormatsIntegersInAnyRadix) {
    EXPECT_EQ(intToString(0), "0");
    EXPECT_EQ(intToString(INT_MIN), "-2147483648");
    EXPECT_EQ(intToString(255, 16), "ff");
    // Here the sign is not written: the 32 bits of the value are, so -1 becomes 32 ones. In
    // decimal INT_MIN keeps its minus.
    EXPECT_EQ(intToString(-1, 2), std::string(32, '1'));
    EXPECT_EQ(formatUnsigned(0x80000000u), "2147483648");
    // The second argument is a least number of digits, so 0x1234 is not cut to two.
    EXPECT_EQ(formatHex(0xAB, 6), "0000AB");
    EXPECT_EQ(formatHex(0x1234, 2), "1234");
}

TEST(NumberText, FormatsDoublesAsPrintfDoes) {
    // The longest text, -1.7e308 with 17 decimals, takes 1 + 309 + 1 + 17 = 328 characters, so
    // nothing is cut off.
    std::string printed(400, '\0');
    const auto print = [&](const char* format, int precision, double value) {
        return printed.substr(0, std::snprintf(printed.data(), printed.size(), format, precision, value));
    };
    for (const double value : {0.0, 0.5, -2.675, 1234567.0, 1e-5, -1.7e308}) {
        for (const int precision : {0, 2, 6, 17}) {
            EXPECT_EQ(formatFixed(value, precision), print("%.*f", precision, value));
            EXPECT_EQ(formatGeneral(value, precision), print("%.*g", precision, value));
        }
    }
}

TEST(NumberText, ParsesIntegersLeniently) {
    // Leading characters that are no digits are skipped, but a minus among them counts: "a-b 12"
    // is -12. In hexadecimal the "a" is already a digit and the minus ends the number. Too many
    // digits wrap to 32 bits: 4294967297 is 2 to the 32nd plus 1, which leaves 1.
    const struct {
        const char* text;
        int decimal;
        int hexadecimal;
    } cases[] = {{"  -17px", -17, -0x17},
                 {"a-b 12", -12, 0xA},
                 {"12-3", 12, 0x12},
                 {"face", 0, 0xFACE},
                 {"0x1F", 0, 0},
                 {"", 0, 0},
                 {"4294967297", 1, INT_MIN + 0x14967297}};
    for (const auto& [text, decimal, hexadecimal] : cases) {
        EXPECT_EQ(parseIntChar(text), decimal) << text;
        EXPECT_EQ(parseHexChar(text), hexadecimal) << text;
    }
}

TEST(NumberText, ParsesDoublesAndTellsWhereTheyEnd) {
    // The end is the index after the last character used, and "3e" uses its "e" even without an
    // exponent. A value of zero has end 0, be it written as "0.0", caused by a huge exponent or
    // due to no number.
    const struct {
        const char* text;
        double value;
        std::size_t end;
    } cases[] = {{" -1.5e2x", -150, 7}, {".5", 0.5, 2},   {"+25E-2", 0.25, 6}, {"3e", 3, 2},           {"0.0", 0, 0},
                 {"abc", 0, 0},         {"1e1025", 0, 0}, {"0e1000", 0, 0},    {"1e99999999999", 0, 0}};
    for (const auto& [text, value, end] : cases) {
        EXPECT_EQ(parseDoubleEnd(text).value, value) << text;
        EXPECT_EQ(parseDoubleEnd(text).end, end) << text;
    }
}

}  // namespace
}  // namespace lumvex
