/*
 * Turns font names into CSS family text and works out the letter spacing that fits a text to a
 * width. A name is written bare only if its words all pass as identifiers and it does not open
 * with a generic keyword followed by more words; otherwise it becomes an escaped string.
 * `cssFontFamilies` puts that name before a common family and a generic one, preferring the common
 * family that `knownCommonFamily` gives.
 */
#include "base/css_font.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "base/characters.h"
#include "base/known_faces.h"
#include "base/number_text.h"
#include "base/stand_in_widths.h"
#include "base/utf8.h"

namespace lumvex {
namespace {

/// Words that no unquoted family may hold.
constexpr std::array kReservedWords{"inherit", "initial", "unset", "revert", "revert-layer", "default"};
/// Words that are a family by themselves, so that no other word may follow them.
constexpr std::array kGenericFamilies{"serif",     "sans-serif", "monospace", "cursive", "fantasy",
                                      "system-ui", "math",       "emoji",     "fangsong"};

bool isOneOf(const QString& word, std::span<const char* const> keywords) {
    return std::ranges::any_of(
        keywords, [&](const char* keyword) { return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0; });
}

// A surrogate is not a letter, so a name with characters beyond the basic plane ends up quoted.
bool startsIdentifier(QChar c) {
    return isAlphaU16(c.unicode()) || c == u'_' || (c.unicode() > 0x7F && c.isLetter());
}

bool continuesIdentifier(QChar c) {
    return startsIdentifier(c) || isDigitU16(c.unicode()) || c == u'-';
}

bool isPlainWord(const QString& word) {
    return !word.isEmpty() && startsIdentifier(word.front()) && std::ranges::all_of(word, continuesIdentifier) &&
           !isOneOf(word, kReservedWords);
}

bool isPlainFamily(const QString& name) {
    // Splitting keeps empty parts, so a leading, trailing or doubled space yields an empty word,
    // which `isPlainWord` refuses. The name is then quoted, which preserves spaces that CSS would
    // collapse in a bare name.
    const QStringList words = name.split(' ');
    return std::all_of(words.begin(), words.end(), isPlainWord) &&
           (words.size() == 1 || !isOneOf(words.first(), kGenericFamilies));
}

std::string cssString(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\' || (isAsciiChar(c) && !isPrintChar(c)))
            quoted += '\\' + intToString(c, 16) + ' ';
        else
            quoted += c;
    }
    return quoted + '\'';
}

}  // namespace

const char* cssGenericFamily(GenericFamily generic) {
    switch (generic) {
        case GenericFamily::Serif: return "serif";
        case GenericFamily::Monospace: return "monospace";
        default: return "sans-serif";
    }
}

std::string cssFontFamily(const QString& name) {
    if (name.trimmed().isEmpty())
        return "sans-serif";
    return isPlainFamily(name) ? utf16ToUtf8(name) : cssString(utf16ToUtf8(name));
}

const char* cssCommonFamily(GenericFamily generic) {
    switch (generic) {
        case GenericFamily::Serif: return "Times New Roman";
        case GenericFamily::Monospace: return "Courier New";
        default: return "Arial";
    }
}

double letterSpacingFor(double width, const QString& text, double size, bool monospaced) {
    // Written as negated comparisons so that NaN is refused along with zero and negative values.
    if (!(size > 0) || !(width > 0))
        return 0;
    double advances = 0;
    int characters = 0;
    for (const QChar c : text) {
        if (c.isLowSurrogate())
            continue;  // the pair counts once, by its high half
        // Only a square character, or a letter in a monospaced face, has one width in every stand-in.
        const StandInWidth advance = standInWidthOf(c.unicode());
        if (advance.kind == StandInKind::Square)
            advances += advance.ems;
        else if (monospaced && advance.pitched)
            advances += kStandInPitch;
        else
            return 0;
        ++characters;
    }
    // Two characters of one em each at size 10 advance 20, so a width of 24 gives (24 - 20) / 2 =
    // 2, and a width of 18 gives -1. A single character of unknown advance has already ended the
    // estimate with 0.
    return characters > 0 ? (width - advances * size) / characters : 0;
}

std::string cssFontFamilies(const QString& name, GenericFamily generic) {
    const char* known = knownCommonFamily(name);
    const char* common = known ? known : cssCommonFamily(generic);
    std::string families = common + std::string(", ") + cssGenericFamily(generic);
    // A name that differs from the common family at most in case is left out, so that the list
    // does not hold it twice.
    if (name.trimmed().isEmpty() || name.compare(QLatin1String(common), Qt::CaseInsensitive) == 0)
        return families;
    return cssFontFamily(name) + ", " + families;
}

}  // namespace lumvex
