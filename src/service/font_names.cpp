#include "service/font_names.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>

#include <fontconfig/fontconfig.h>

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

// Weights, slants and widths in lower case, as PostScript names spell them out or shorten them; "w3" is a weight
// on the scale that Japanese type uses.
constexpr std::string_view kStyleWords[] = {
    "bold",  "bd",     "italic", "ital", "it",        "oblique", "obli", "obl",    "regular", "regu", "reg",
    "roman", "roma",   "light",  "ligh", "lt",        "medium",  "medi", "md",     "semi",    "demi", "extra",
    "ultra", "heavy",  "black",  "blk",  "condensed", "cond",    "cn",   "narrow", "book",    "thin", "extended",
    "ext",   "normal", "w1",     "w2",   "w3",        "w4",      "w5",   "w6",     "w7",      "w8",   "w9"};

// The style words that make a face bold or slanted: a weight from demibold up, and the slants.
constexpr std::string_view kBoldWords[] = {"bold", "bd", "demi", "heavy", "black", "blk", "w6", "w7", "w8", "w9"};
constexpr std::string_view kItalicWords[] = {"italic", "ital", "it", "oblique", "obli", "obl"};

bool isOneOf(std::string_view word, std::span<const std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

/// Whether `suffix`, in lower case, is made of style words alone, as "bolditalic", "semiboldit" or "regu" are. The
/// words found go into `font`'s style.
bool isMadeOfStyleWords(std::string_view suffix, MappedFont& font) {
    if (suffix.empty())
        return true;
    return std::ranges::any_of(kStyleWords, [&](std::string_view word) {
        if (!suffix.starts_with(word) || !isMadeOfStyleWords(suffix.substr(word.size()), font))
            return false;
        font.bold |= isOneOf(word, kBoldWords);
        font.italic |= isOneOf(word, kItalicWords);
        return true;
    });
}

/// After "-" or "," a name carries its style, so a suffix that names none belongs to the family, as in "MS-Mincho".
/// One that holds a further separator, as in "MS-Gothic,Bold", is left for that separator's turn.
bool isStyleSuffix(char separator, const QString& suffix, MappedFont& font) {
    if (separator == ' ')
        return namesStyle(suffix);
    const bool isOneWord = !suffix.contains(',') && !suffix.contains(' ');
    return isOneWord && (isMadeOfStyleWords(suffix.toStdString(), font) || namesStyle(suffix));
}

MappedFont parseFontName(QString name, const FontFamilies& families) {
    if (chopEnding(name, "+FPEF"))
        return {.family = name};

    name.remove(0, name.indexOf('+') + 1);
    if (const QLatin1String maker("Adobe"); name.startsWith(maker))
        name.remove(0, maker.size());
    chopEnding(name, "MT");
    if (name == "Times-Roman")
        return {.family = "Times New Roman"};

    MappedFont font;
    for (const char separator : {'-', ',', ' '}) {
        if (const int at = name.lastIndexOf(separator); at >= 0) {
            const QString style = name.mid(at + 1).toLower();
            if (!isStyleSuffix(separator, style, font))
                continue;
            font.bold |= style.contains("bold");
            font.italic |= style.contains("italic");
            name.truncate(at);
        }
    }
    chopEnding(name, "PS");
    font.family = families.resolve(name);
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

MappedFont mapFontName(const QString& pdfName, const FontFamilies& families) {
    MappedFont font = parseFontName(pdfName, families);
    font.family = QString::fromStdString(utf16ToUtf8(font.family, kMaxFamilyBytes));
    return font;
}

}  // namespace lumvex
