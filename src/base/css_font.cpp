#include "base/css_font.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <span>

#include "base/characters.h"
#include "base/number_text.h"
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

std::string cssFontFamilies(const QString& name, GenericFamily generic) {
    if (name.trimmed().isEmpty())
        return cssGenericFamily(generic);
    return cssFontFamily(name) + ", " + cssGenericFamily(generic);
}

}  // namespace lumvex
