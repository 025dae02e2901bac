/*
 * Runs queries and wildcard patterns over small inputs and compares the matches. All clauses of a
 * query must hold together; in them ? stands for the element's name, ! for its full path and ~0
 * for its first text.
 */
#include <gtest/gtest.h>

#include "xmldoc/document.h"
#include "xmldoc/query.h"

namespace lumvex {
namespace {

TEST(Query, SelectsDescendantsThatMeetEveryClause) {
    CDomDocument document;
    document.loadText("<r><row id='3'><Item id='0'>first text</Item></row><row id='abc'/><item id='-2'/></r>");
    const struct {
        const char* query;
        int depthLimit;
        // Ids in the order found, each followed by a space. A descendant comes before its
        // ancestor, so 0 precedes 3.
        const char* ids;
    } cases[] = {
        {"", kDomAllLevels, "0 3 abc -2 "},
        {"", 1, "3 abc -2 "},
        {R"(? == "ite*")", kDomAllLevels, "0 -2 "},
        {R"(id >= 0 ? != "item")", kDomAllLevels, "3 "},
        {R"(~0 == "first text" id < 1)", kDomAllLevels, "0 "},
        {R"(! == "r\row\*")", kDomAllLevels, "0 "},
        {R"(missing == "")", 1, "3 abc -2 "},
        {R"(? < "x")", 1, "3 abc -2 "},
        {"id like 7", 1, "3 -2 "},
        {"id != 3 id", 1, "-2 "},
        {"id == x", 1, ""},
    };
    // An unquoted operand asks for a number, so abc fails even id != 3. An unknown operator or an
    // unfinished clause adds no further condition, and an absent attribute compares as empty text.
    for (const auto& [query, depthLimit, ids] : cases) {
        std::string found;
        for (const CDomElement* element : document.query("", query, depthLimit))
            found += element->findAttribute("id")->getValue() + ' ';
        EXPECT_EQ(found, ids) << query;
    }
    EXPECT_EQ(document.query("row", "").size(), 1u);
    EXPECT_TRUE(document.query("missing", "").empty());
}

TEST(Query, MatchesWildcards) {
    // The accented letter fills one ? although it takes two bytes in UTF-8; abab matches only if
    // the star tries again after the first ab.
    const struct {
        const char* text;
        const char* pattern;
        bool exactCase;
        bool matches;
    } cases[] = {{"ABC", "a?c", false, true},  {"ABC", "a?c", true, false},  {"aBC", "a*c", true, true},
                 {"", "*", false, true},       {"", "?", false, false},      {"ba", "a*", false, false},
                 {"abab", "*ab", false, true}, {"aba", "*ab", false, false}, {"é", "?", false, true}};
    for (const auto& [text, pattern, exactCase, matches] : cases)
        EXPECT_EQ(domWildcardMatch(text, pattern, exactCase), matches) << text << ' ' << pattern;
}

TEST(Query, ManyStarsDoNotTakeExponentialTime) {
    // Trying every way to split the text among 100 stars would not finish. No time is measured, so
    // such a matcher would show up as a hang.
    EXPECT_FALSE(domWildcardMatch(std::string(2000, 'a'), QString("*a").repeated(100).toStdString() + 'b'));
}

}  // namespace
}  // namespace lumvex
