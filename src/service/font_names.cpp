#include "service/font_names.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "base/font_tables.h"
#include "base/utf8.h"

namespace lumvex {
namespace {

constexpr size_t kMaxFamilyBytes = 31;

template <typename T>
using FontconfigPtr = std::unique_ptr<T, void (*)(T*)>;

QStringList listInstalledFamilies() {
    // A configuration of our own leaves the host's alone.
    const FontconfigPtr<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    if (!fonts)
        return {};

    QStringList families;
    for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
            families.append(QString::fromUtf8(reinterpret_cast<const char*>(family)));
    }
    families.sort(Qt::CaseInsensitive);
    return families;
}

/// Cuts `ending` off a name that has it at its end and nowhere before.
bool chopEnding(QString& name, const QString& ending) {
    const bool found = name.endsWith(ending) && name.indexOf(ending) == name.size() - ending.size();
    if (found)
        name.chop(ending.size());
    return found;
}

/// The last word of a name with spaces is more often a part of the family, as in "Courier New" or "Arial Black".
bool namesStyle(const QString& word) {
    return word.contains("bold") || word.contains("italic") || word.contains("oblique") || word == "regular";
}

enum class StyleKind : uint8_t {
    Weight,
    Modifier,  ///< sets the degree of the weight or width after it: "semibold", "extralight", "ultracondensed"
    Width,
    Other,  ///< slants, and outlined or shaded forms
};

struct StyleWord {
    std::string_view text;  ///< in lower case
    StyleKind kind;
    bool isBold = false;    ///< a weight of semibold or more; for a modifier, when nothing that it modifies follows
    bool isItalic = false;  ///< a slant
};

using enum StyleKind;

// The words as PostScript names spell them out or shorten them: "Dem" is demibold and "Sb" semibold, "Bk" book and
// "Ou" outline. "W3" is a weight on the scale that Japanese type uses, on which W6 is the bold of W3.
// clang-format off
constexpr StyleWord kStyleWords[] = {
    {"bold", Weight, true}, {"bd", Weight, true}, {"heavy", Weight, true}, {"hv", Weight, true},
    {"black", Weight, true}, {"blk", Weight, true}, {"sb", Weight, true},
    {"w6", Weight, true}, {"w7", Weight, true}, {"w8", Weight, true}, {"w9", Weight, true},
    {"regular", Weight}, {"regu", Weight}, {"reg", Weight}, {"roman", Weight}, {"roma", Weight}, {"normal", Weight},
    {"light", Weight}, {"ligh", Weight}, {"lt", Weight}, {"medium", Weight}, {"medi", Weight}, {"md", Weight},
    {"book", Weight}, {"bk", Weight}, {"thin", Weight}, {"th", Weight},
    {"w1", Weight}, {"w2", Weight}, {"w3", Weight}, {"w4", Weight}, {"w5", Weight},
    {"semi", Modifier, true}, {"demi", Modifier, true}, {"dem", Modifier, true}, {"extra", Modifier},
    {"ultra", Modifier},
    {"condensed", Width}, {"cond", Width}, {"cn", Width}, {"narrow", Width}, {"extended", Width}, {"ext", Width},
    {"italic", Other, false, true}, {"ital", Other, false, true}, {"it", Other, false, true},
    {"oblique", Other, false, true}, {"obli", Other, false, true}, {"obl", Other, false, true},
    {"outline", Other}, {"ou", Other},
};
// clang-format on

/// The style words that `suffix`, in lower case, is made of, as "semiboldit" is made of "semi", "bold" and "it";
/// nothing when it is not made of them alone.
std::optional<std::vector<const StyleWord*>> splitIntoStyleWords(std::string_view suffix) {
    if (suffix.empty())
        return std::vector<const StyleWord*>{};
    for (const StyleWord& word : kStyleWords) {
        if (!suffix.starts_with(word.text))
            continue;
        if (auto rest = splitIntoStyleWords(suffix.substr(word.text.size()))) {
            rest->insert(rest->begin(), &word);
            return rest;
        }
    }
    return std::nullopt;
}

/// Whether the words name a weight of semibold or more. A modifier decides only where it modifies nothing, so that
/// "demi" and "demiitalic" are bold but "demilight" and "semicondensed" are not.
bool namesBoldWeight(const std::vector<const StyleWord*>& words) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        const bool modifiesNext =
            (*word)->kind == Modifier && word + 1 != words.end() && (word[1]->kind == Weight || word[1]->kind == Width);
        if ((*word)->isBold && !modifiesNext)
            return true;
    }
    return false;
}

/// Whether a word of a style suffix, in lower case, says bold: in so many words, or by a weight of semibold or more.
bool saysBold(const QString& word) {
    if (word.contains("bold"))
        return true;
    const auto words = splitIntoStyleWords(word.toStdString());
    return words && namesBoldWeight(*words);
}

/// Whether a word of a style suffix, in lower case, says italic: in so many words, or by a slant such as "It".
bool saysItalic(const QString& word) {
    if (word.contains("italic"))
        return true;
    const auto words = splitIntoStyleWords(word.toStdString());
    return words && std::ranges::any_of(*words, &StyleWord::isItalic);
}

bool namesStyleWord(const QString& word) {
    return namesStyle(word) || splitIntoStyleWords(word.toStdString());
}

/// After "-" or "," a name carries its style, so a suffix that names none belongs to the family, as in "MS-Mincho".
/// The style may be in several words, as in "Arial,Bold Italic". A suffix that holds a further separator, as in
/// "MS-Gothic,Bold", is left for that separator's turn.
bool isStyleSuffix(char separator, const QString& suffix) {
    if (separator == ' ')
        return namesStyle(suffix);
    if (suffix.contains(','))
        return false;
    const QStringList words = suffix.split(' ');
    return std::ranges::all_of(words, namesStyleWord);
}

/// True for "+2" and the like, which some writers append to mark the encodings of one font ("SimSun+2").
bool isEncodingMark(QStringView text) {
    return text.size() > 1 && text.front() == u'+' &&
           std::ranges::all_of(text.mid(1), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

/// True for the six capitals that tag a subset, as in "ABCDEF+Arial".
bool isSubsetTag(QStringView text) {
    constexpr qsizetype kTagLength = 6;
    return text.size() == kTagLength && std::ranges::all_of(text, [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

/// The family that a bare name stands for: an installed one, else one of the font tables, as they spell it, else the
/// one that the font program names, else the name itself. `makerSuffix` is what was cut off the name's end, which some
/// families keep in their name ("Gill Sans MT").
QString familyOf(const QString& name, const QString& makerSuffix, const FontFamilies& families,
                 const QString& programFamily) {
    const QStringList candidates = makerSuffix.isEmpty() ? QStringList{name} : QStringList{name, name + makerSuffix};
    for (const QString& candidate : candidates) {
        if (QString family = families.find(candidate); !family.isEmpty())
            return family;
    }
    for (const QString& candidate : candidates) {
        if (QString family = fontTableFamily(candidate); !family.isEmpty())
            return family;
    }
    // A name such as "NimbusRomNo9L" is no family's, where its program spells the family out as "Nimbus Roman No9 L",
    // which readers know. A family whose first word does not begin the name, as "Computer Modern" for "CMTT9", is a
    // wider one, which may take in faces of other kinds.
    const QString firstWord = programFamily.section(' ', 0, 0);
    if (!firstWord.isEmpty() && name.startsWith(firstWord, Qt::CaseInsensitive)) {
        const QString family = families.find(programFamily);
        return family.isEmpty() ? programFamily : family;
    }
    return name;
}

MappedFont parseFontName(QString name, const FontFamilies& families, const QString& programFamily) {
    if (chopEnding(name, "+FPEF"))
        return {.family = name};

    // Encodings' marks after the family go, which would leave a number for a name, and then the subset's prefix.
    bool hadMark = false;
    for (int mark = name.lastIndexOf('+'); mark >= 0 && isEncodingMark(QStringView(name).mid(mark));
         mark = name.lastIndexOf('+')) {
        name.truncate(mark);
        hadMark = true;
    }
    if (hadMark && (name.isEmpty() || isSubsetTag(name)))
        return {};
    name.remove(0, name.indexOf('+') + 1);
    if (const QLatin1String maker("Adobe"); name.startsWith(maker))
        name.remove(0, maker.size());
    const QLatin1String makerSuffix("MT");
    const bool hadMakerSuffix = chopEnding(name, makerSuffix);
    if (name == "Times-Roman")
        return {.family = "Times New Roman"};

    MappedFont font;
    for (const char separator : {'-', ',', ' '}) {
        if (const int at = name.lastIndexOf(separator); at >= 0) {
            const QString style = name.mid(at + 1).toLower();
            if (!isStyleSuffix(separator, style))
                continue;
            const QStringList words = style.split(' ');
            font.bold |= std::ranges::any_of(words, saysBold);
            font.italic |= std::ranges::any_of(words, saysItalic);
            name.truncate(at);
        }
    }
    chopEnding(name, "PS");
    font.family = familyOf(name, hadMakerSuffix ? QString(makerSuffix) : QString(), families, programFamily);
    return font;
}

}  // namespace

FontFamilies::FontFamilies(const QStringList& families) {
    for (auto family = families.rbegin(); family != families.rend(); ++family) {
        byName_.insert(*family, *family);
        byName_.insert(QString(*family).remove(' '), *family);
    }
}

const FontFamilies& FontFamilies::installed() {
    static const FontFamilies families(listInstalledFamilies());
    return families;
}

MappedFont mapFontName(const QString& pdfName, const FontFamilies& families, const QString& programFamily) {
    MappedFont font = parseFontName(pdfName, families, programFamily);
    font.family = QString::fromStdString(utf16ToUtf8(font.family, kMaxFamilyBytes));
    return font;
}

}  // namespace lumvex
