/*
 * Selects the descendants of an element with a query of clauses, each a field, an operation and a
 * value parted by blanks. The query method first collects the candidates within the depth limit,
 * then takes clauses off the text and erases the elements that fail, so an element must pass them
 * all. fieldOf fetches the text to test, and domCompareValue chooses between wildcard matching for
 * a quoted value and integer comparison for any other. A query without a whole clause keeps every
 * candidate.
 */
#include "xmldoc/query.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/characters.h"
#include "base/units.h"
#include "xmldoc/element.h"
#include "xmldoc/numbers.h"

namespace lumvex {
namespace {

struct Clause {
    std::string_view field;
    std::string_view operation;
    std::string_view value;
};

/// Takes the token that ends at `end`, and the blank after it, off `query`.
std::string_view takeToken(std::string_view& query, std::size_t end) {
    const std::string_view token = query.substr(0, end);
    query.remove_prefix(token.size());
    // Exactly one blank is dropped. When a token is followed by something else, such as a letter
    // right after a closing quote, the rest of the query is discarded.
    query = query.starts_with(' ') ? query.substr(1) : std::string_view();
    return token;
}

std::optional<Clause> takeClause(std::string_view& query) {
    const std::size_t firstBlank = query.find(' ');
    // A clause needs two blanks. A fragment such as "id ==" at the end is ignored and filters
    // nothing.
    if (firstBlank == query.npos || query.find(' ', firstBlank + 1) == query.npos)
        return std::nullopt;
    const std::string_view field = takeToken(query, firstBlank);
    const std::string_view operation = takeToken(query, query.find(' '));
    // A quoted value may hold blanks and keeps its quotes, by which domCompareValue recognises it.
    // Without a closing quote it ends at the next blank.
    const std::size_t closingQuote = query.starts_with('"') ? query.find('"', 1) : query.npos;
    return Clause{field, operation, takeToken(query, closingQuote != query.npos ? closingQuote + 1 : query.find(' '))};
}

std::string fieldOf(const CDomElement& element, std::string_view field) {
    if (field == "?")
        return element.getName();
    if (field == "!")
        return element.getFullPath();
    if (field.starts_with('~')) {
        const CDomText* text = element.texts().getAt(saturateToInt(domParseInt64(field.substr(1))));
        return text ? text->getText() : std::string();
    }
    const CDomAttribute* attribute = element.findAttribute(field);
    // A missing attribute reads as empty text: it fails integer comparisons, even "!=", but
    // matches the quoted pattern "*".
    return attribute ? attribute->getValue() : std::string();
}

void collectDescendants(const CDomElement& element, int levels, std::vector<CDomElement*>& found) {
    if (levels == 0)
        return;
    for (CDomElement* child : element.children()) {
        // Descendants come before their ancestor: children b, which holds c, and d give c, b, d. A
        // negative limit is passed on unchanged and so never reaches 0; a limit of 1 gives the
        // children alone.
        collectDescendants(*child, levels < 0 ? levels : levels - 1, found);
        found.push_back(child);
    }
}

std::optional<std::int64_t> integerOf(std::string_view text) {
    const std::int64_t value = domParseInt64(text);
    // domParseInt64 gives 0 for text without a number too, so a zero counts only when the text
    // starts with that digit: "0" is an integer, "abc" is not.
    return value != 0 || text.starts_with('0') ? std::optional(value) : std::nullopt;
}

bool compareIntegers(std::int64_t a, std::string_view operation, std::int64_t b) {
    const std::pair<std::string_view, bool> results[] = {{"==", a == b}, {"!=", a != b}, {"<", a < b},
                                                         {"<=", a <= b}, {">", a > b},   {">=", a >= b}};
    // Only the row of the given operation can make this false; an operation that is not in the
    // table gives true.
    return std::ranges::none_of(results,
                                [&](const auto& result) { return result.first == operation && !result.second; });
}

std::u32string charactersOf(std::string_view text) {
    // Works on whole code points, so that one "?" stands for one "é", which is two bytes in UTF-8.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).toStdU32String();
}

bool sameCharacter(char32_t a, char32_t b, bool exactCase) {
    constexpr char32_t kLastAscii = 0x7F;
    // Case is ignored within ASCII only, where the casts to char below lose nothing.
    if (exactCase || a > kLastAscii || b > kLastAscii)
        return a == b;
    return toUpperChar(static_cast<char>(a)) == toUpperChar(static_cast<char>(b));
}

/// On a mismatch only the latest "*" takes one character more, which is enough and keeps the work quadratic.
bool matchCharacters(std::u32string_view text, std::u32string_view pattern, bool exactCase) {
    bool afterStar = false;
    std::u32string_view retryText;
    std::u32string_view retryPattern;
    while (!text.empty()) {
        if (pattern.starts_with(U'*')) {
            pattern.remove_prefix(1);
            afterStar = true;
            // The star first takes no characters, and this is where to resume if that fails. For
            // "aab" and "*ab", the second "a" does not match "b", so matching starts again from
            // "ab" and succeeds.
            retryText = text;
            retryPattern = pattern;
        } else if (!pattern.empty() &&
                   (pattern.front() == U'?' || sameCharacter(text.front(), pattern.front(), exactCase && !afterStar))) {
            text.remove_prefix(1);
            pattern.remove_prefix(1);
        } else if (afterStar) {
            // There is always a character to take, since text is not empty here and is the tail of
            // retryText.
            retryText.remove_prefix(1);
            text = retryText;
            pattern = retryPattern;
        } else {
            return false;
        }
    }
    // Once the text is used up, only stars may be left: "a" matches "a**" but not "a?".
    return pattern.find_first_not_of(U'*') == pattern.npos;
}

}  // namespace

std::vector<CDomElement*> CDomElement::query(std::string_view query, int depthLimit) const {
    std::vector<CDomElement*> matches;
    collectDescendants(*this, depthLimit, matches);
    while (const std::optional<Clause> clause = takeClause(query)) {
        std::erase_if(matches, [&](const CDomElement* element) {
            return !domCompareValue(fieldOf(*element, clause->field), clause->operation, clause->value);
        });
    }
    return matches;
}

bool domCompareValue(std::string_view field, std::string_view operation, std::string_view value) {
    if (value.starts_with('"')) {
        value.remove_prefix(1);
        value.remove_suffix(value.ends_with('"') ? 1 : 0);
        // A quoted value is tested for "==" and "!=" alone; any other operation passes.
        return (operation != "==" && operation != "!=") || domWildcardMatch(field, value) == (operation == "==");
    }
    const std::optional<std::int64_t> a = integerOf(field);
    const std::optional<std::int64_t> b = integerOf(value);
    // Both sides must be integers, or the clause fails. The leading number is enough, so a field
    // of "12px" is less than 20.
    return a && b && compareIntegers(*a, operation, *b);
}

bool domWildcardMatch(std::string_view text, std::string_view pattern, bool exactCase) {
    return matchCharacters(charactersOf(text), charactersOf(pattern), exactCase);
}

}  // namespace lumvex
