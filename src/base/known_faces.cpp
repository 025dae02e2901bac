#include "base/known_faces.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace lumvex {
namespace {

struct KnownFace {
    const char16_t* family;  ///< a name that the family's fonts begin with
    GenericFamily generic;
    const char* common = nullptr;  ///< the common face whose widths it comes close to, if not the one of its kind
};

/// A family made to the widths of another, which the width table knows.
struct KnownTwin {
    const char16_t* family;  ///< a name that the twin's fonts begin with
    const char16_t* twin;
};

using enum GenericFamily;

constexpr const char* kTexSansCommon = "Times New Roman";

// Families that documents are often set in, the free families that stand in for them, and the short names of the
// faces that TeX documents use. TeX's sans faces set as narrow as the common serif face, and the common sans face would
// run their words into the next ones, so they stand on the serif one's widths. A longer name that begins with a
// shorter one is another family ("Century Gothic" against "Century").
// clang-format off
constexpr KnownFace kKnownFaces[] = {
    {u"Arial", SansSerif}, {u"Helvetica", SansSerif}, {u"Verdana", SansSerif}, {u"Tahoma", SansSerif},
    {u"Calibri", SansSerif}, {u"Candara", SansSerif}, {u"Corbel", SansSerif}, {u"Segoe UI", SansSerif},
    {u"Century Gothic", SansSerif}, {u"Trebuchet", SansSerif}, {u"Gill Sans", SansSerif},
    {u"Lucida Sans", SansSerif}, {u"Lucida Grande", SansSerif}, {u"Franklin Gothic", SansSerif},
    {u"ITC Franklin Gothic", SansSerif}, {u"Futura", SansSerif}, {u"Frutiger", SansSerif}, {u"Univers", SansSerif},
    {u"Myriad", SansSerif}, {u"Optima", SansSerif}, {u"Avenir", SansSerif}, {u"Gotham", SansSerif},
    {u"Avant Garde", SansSerif}, {u"ITC Avant Garde", SansSerif}, {u"Microsoft Sans Serif", SansSerif},
    {u"MS Reference Sans Serif", SansSerif}, {u"Tw Cen", SansSerif}, {u"Agency FB", SansSerif},
    {u"Berlin Sans", SansSerif}, {u"News Gothic", SansSerif}, {u"NewsGoth", SansSerif}, {u"Swis721", SansSerif},
    {u"Impact", SansSerif}, {u"Bahnschrift", SansSerif}, {u"Aptos", SansSerif}, {u"Geneva", SansSerif},
    {u"DejaVu Sans", SansSerif}, {u"Liberation Sans", SansSerif}, {u"Nimbus San", SansSerif},
    {u"Noto Sans", SansSerif}, {u"Open Sans", SansSerif}, {u"Source Sans", SansSerif}, {u"Roboto", SansSerif},
    {u"Lato", SansSerif}, {u"Montserrat", SansSerif}, {u"Raleway", SansSerif}, {u"Poppins", SansSerif},
    {u"Fira Sans", SansSerif}, {u"PT Sans", SansSerif}, {u"Ubuntu", SansSerif}, {u"Arimo", SansSerif},
    {u"Carlito", SansSerif}, {u"CMSS", SansSerif, kTexSansCommon}, {u"SFSS", SansSerif, kTexSansCommon},
    {u"SFSX", SansSerif, kTexSansCommon}, {u"SFSI", SansSerif, kTexSansCommon}, {u"LM Sans", SansSerif, kTexSansCommon},

    {u"Times", Serif}, {u"Georgia", Serif}, {u"Garamond", Serif}, {u"EB Garamond", Serif}, {u"Palatino", Serif},
    {u"Book Antiqua", Serif}, {u"Bookman", Serif}, {u"Cambria", Serif}, {u"Constantia", Serif},
    {u"Century", Serif}, {u"New Century", Serif}, {u"Baskerville", Serif}, {u"Libre Baskerville", Serif},
    {u"Bodoni", Serif}, {u"Caslon", Serif}, {u"Minion", Serif}, {u"Utopia", Serif}, {u"Charter", Serif},
    {u"Bitstream Charter", Serif}, {u"Sabon", Serif}, {u"Didot", Serif}, {u"Perpetua", Serif}, {u"Goudy", Serif},
    {u"Rockwell", Serif}, {u"Lucida Bright", Serif}, {u"Lucida Fax", Serif}, {u"Calisto", Serif},
    {u"Californian", Serif}, {u"Centaur", Serif}, {u"High Tower", Serif}, {u"Bembo", Serif}, {u"Janson", Serif},
    {u"Plantin", Serif}, {u"Hoefler", Serif}, {u"Cochin", Serif}, {u"STIX", Serif}, {u"Crimson", Serif},
    {u"Merriweather", Serif}, {u"DejaVu Serif", Serif}, {u"Liberation Serif", Serif}, {u"Nimbus Rom", Serif},
    {u"Noto Serif", Serif}, {u"Source Serif", Serif}, {u"PT Serif", Serif}, {u"Tinos", Serif},
    {u"Caladea", Serif}, {u"LM Roman", Serif}, {u"CMR", Serif}, {u"CMBX", Serif}, {u"CMTI", Serif},
    {u"CMSL", Serif}, {u"SFRM", Serif}, {u"SFBX", Serif}, {u"SFTI", Serif}, {u"SFSL", Serif},

    {u"Courier", Monospace}, {u"Consolas", Monospace}, {u"Lucida Console", Monospace},
    {u"Lucida Sans Typewriter", Monospace}, {u"Andale Mono", Monospace}, {u"Menlo", Monospace},
    {u"Monaco", Monospace}, {u"Inconsolata", Monospace}, {u"Letter Gothic", Monospace},
    {u"DejaVu Sans Mono", Monospace}, {u"Liberation Mono", Monospace}, {u"Nimbus Mon", Monospace},
    {u"Noto Sans Mono", Monospace}, {u"Source Code", Monospace}, {u"Roboto Mono", Monospace},
    {u"Fira Mono", Monospace}, {u"Fira Code", Monospace}, {u"PT Mono", Monospace}, {u"Ubuntu Mono", Monospace},
    {u"Cousine", Monospace}, {u"Cascadia", Monospace}, {u"LM Mono", Monospace}, {u"CMTT", Monospace},
    {u"SFTT", Monospace},
};
// clang-format on

// Free families made to the widths of one of the width table's families, glyph for glyph, and the families that the
// table's faces were themselves made to stand in for. A name that begins with a narrow twin's is that one's.
// clang-format off
constexpr KnownTwin kMetricTwins[] = {
    {u"Times", u"Times New Roman"}, {u"Nimbus Rom", u"Times New Roman"}, {u"Liberation Serif", u"Times New Roman"},
    {u"Tinos", u"Times New Roman"}, {u"TeX Gyre Termes", u"Times New Roman"}, {u"Thorndale", u"Times New Roman"},
    {u"Nimbus San", u"Arial"}, {u"Liberation Sans", u"Arial"}, {u"Arimo", u"Arial"}, {u"TeX Gyre Heros", u"Arial"},
    {u"Albany", u"Arial"}, {u"Helvetica Narrow", u"Arial Narrow"}, {u"Nimbus Sans Narrow", u"Arial Narrow"},
    {u"Liberation Sans Narrow", u"Arial Narrow"},
    {u"TeX Gyre Heros Cn", u"Arial Narrow"}, {u"Courier", u"Courier New"}, {u"Nimbus Mon", u"Courier New"},
    {u"Liberation Mono", u"Courier New"}, {u"Cousine", u"Courier New"}, {u"TeX Gyre Cursor", u"Courier New"},
    {u"Cumberland", u"Courier New"}, {u"Carlito", u"Calibri"}, {u"Caladea", u"Cambria"}, {u"Gelasio", u"Georgia"},
    {u"TeX Gyre Pagella", u"Palatino Linotype"}, {u"URW Palladio", u"Palatino Linotype"},
    {u"P052", u"Palatino Linotype"}, {u"TeX Gyre Schola", u"Century Schoolbook"},
    {u"Century Schoolbook L", u"Century Schoolbook"}, {u"New Century Schoolbook", u"Century Schoolbook"},
    {u"NewCenturySchlbk", u"Century Schoolbook"}, {u"C059", u"Century Schoolbook"},
    {u"TeX Gyre Bonum", u"Bookman Old Style"}, {u"URW Bookman", u"Bookman Old Style"},
    {u"Bookman", u"Bookman Old Style"},
    {u"TeX Gyre Adventor", u"Century Gothic"}, {u"URW Gothic", u"Century Gothic"},
    {u"ITC Avant Garde", u"Century Gothic"}, {u"AvantGarde", u"Century Gothic"},
    {u"TeX Gyre Chorus", u"Monotype Corsiva"}, {u"Z003", u"Monotype Corsiva"},
    {u"ITC Zapf Chancery", u"Monotype Corsiva"}, {u"ZapfChancery", u"Monotype Corsiva"},
};
// clang-format on

QString foldedName(QStringView name) {
    return name.toString().remove(u' ').toCaseFolded();
}

/// The entry of `table` whose name `family` begins with, the longest where several do; null when none.
template <typename Entry, std::size_t N>
const Entry* longestPrefixOf(const Entry (&table)[N], QStringView family) {
    struct FoldedEntry {
        QString name;
        const Entry* entry;
    };
    // Longest first, so that the first name that the family begins with is the one it names.
    static const std::vector<FoldedEntry> entries = [&table] {
        std::vector<FoldedEntry> folded;
        for (const Entry& entry : table)
            folded.push_back({foldedName(entry.family), &entry});
        std::ranges::stable_sort(folded, std::greater{}, [](const FoldedEntry& entry) { return entry.name.size(); });
        return folded;
    }();
    const QString name = foldedName(family);
    const auto found =
        std::ranges::find_if(entries, [&](const FoldedEntry& entry) { return name.startsWith(entry.name); });
    return found != entries.end() ? found->entry : nullptr;
}

const KnownFace* knownFaceOf(QStringView family) {
    return longestPrefixOf(kKnownFaces, family);
}

}  // namespace

std::optional<GenericFamily> knownGenericFamily(QStringView family) {
    const KnownFace* face = knownFaceOf(family);
    return face ? std::optional(face->generic) : std::nullopt;
}

const char* knownCommonFamily(QStringView family) {
    const KnownFace* face = knownFaceOf(family);
    return face ? face->common : nullptr;
}

QString knownMetricTwin(QStringView family) {
    const KnownTwin* twin = longestPrefixOf(kMetricTwins, family);
    return twin ? QString::fromUtf16(twin->twin) : QString();
}

}  // namespace lumvex
