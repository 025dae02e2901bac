/*
 * Keeps one table of font classes, each a width factor with the families that share it, and
 * answers three lookups from it. A class number is a position in that table: `fontClassOf` finds
 * it by searching the family names, and `fontWidthFactor` turns it back into a factor.
 * `fontTableFamily` deals in spellings instead of numbers, through a hash derived from the same
 * table. Table and hash are function-local statics, built on first use and constant afterwards, so
 * callers need no setup and a new family has to be added in one place only.
 */
#include "base/font_tables.h"

#include <QHash>
#include <algorithm>
#include <string>
#include <vector>

#include "base/packed_text.h"

namespace lumvex {
namespace {

// Some classes in the table have this factor too, so a result of 115 does not show that a class
// number was unknown.
constexpr double kDefaultWidthFactor = 115;

// A class may have no families, as number 91 with factor 131 does. No name leads to such a class,
// but its number still gives its factor.
struct FontClass {
    double widthFactor;
    // These point to string literals, which last as long as the program, so the table owns no
    // text.
    std::vector<const char16_t*> families;
};

/// The index of a class is its number.
const std::vector<FontClass>& fontClasses() {
    // Order matters here: inserting, removing or sorting entries renumbers every class behind the
    // change, so a new class belongs at the end. The factors are not sorted and cannot identify a
    // class, since 115 appears at both 50 and 75. Names in different scripts are separate entries
    // with no link between them: "SimSun" and "宋体" share class 18, but "Gulim" is class 1 with
    // factor 175 while "굴림" is class 88 with factor 99.
    static const std::vector<FontClass> classes{
        {175.5, {u"Arial Unicode MS"}},
        {175, {u"Gulim"}},
        {162.3, {u"Viner Hand ITC"}},
        {158.5, {u"Papyrus"}},
        {155, {u"Lucida Sans Unicode"}},
        {152, {u"Jokerman", u"华文细黑", u"华文中宋"}},
        {147.3, {u"Bauhaus 93"}},
        {141, {u"华文行楷"}},
        {141.5, {u"Arial Black", u"华文琥珀"}},
        {139.45, {u"Comic Sans MS"}},
        {137.9, {u"华文新魏"}},
        {138.7, {u"Lucida Handwriting"}},
        {135.7, {u"Palatino Linotype", u"Vineta BT", u"Angsana New"}},
        {136.7, {u"Kristen ITC"}},
        {136, {u"Fences", u"Forte", u"Lucida Calligraphy", u"华文隶书"}},
        {136.9, {u"Goudy Stout"}},
        {133.5, {u"Curlz MT", u"Segoe UI", u"Ravie", u"Matura MT Script Capitals", u"华文楷体"}},
        {132.5, {u"Algerian", u"OldDreadfulNo7 BT"}},
        {130.4,
         {u"MT Extra", u"Tempus Sans ITC", u"MingLiU", u"MS Gothic", u"MS Mincho", u"MS PGothic", u"MS PMincho",
          u"MS UI Gothic", u"NSimSun", u"PMingLiU", u"SimSun", u"SimHei", u"宋体", u"黑体"}},
        {131.5, {u"Pristina"}},
        {132, {u"Sylfaen"}},
        {128.5, {u"Blackadder ITC", u"Elephant", u"Umbra BT"}},
        {128.7, {u"Snap ITC"}},
        {124.75, {u"Bradley Hand ITC", u"Gill Sans Ultra Bold"}},
        {125.7, {u"Rage Italic"}},
        {126.23, {u"Harlow Solid Italic"}},
        {126.6, {u"Snell BT", u"Bookshelf Symbol 4"}},
        {122.75,
         {u"Bookshelf Symbol 3", u"Bookshelf Symbol 6", u"Brush Script MT", u"Century Gothic", u"Symbol",
          u"VAGRounded BT", u"UnivrstyRoman BT", u"MS Reference Specialty"}},
        {123, {u"Wide Latin"}},
        {123.5, {u"Freehand591 BT", u"Geometr231 BT", u"Showcard Gothic"}},
        {124, {u"Book Antiqua", u"BrushScript BT", u"ZapfCalligr BT", u"Palatino Bold"}},
        {124.5, {u"Gill Sans Ultra Bold Condensed"}},
        {120.25,
         {u"CentSchbook BT", u"Century", u"Century Schoolbook", u"Geometr231 Hv BT", u"Gill Sans MT Condensed",
          u"Script MT Bold", u"Stencil BT"}},
        {120.5, {u"Blippo Blk BT", u"Dutch801 XBd BT", u"Castellar", u"Nina", u"Palatino", u"ParkAvenue BT"}},
        {121, {u"Magneto", u"Vladimir Script", u"Tahoma"}},
        {121.3, {u"Verdana", u"MS Reference Sans Serif"}},
        {121.7, {u"Dutch801 Rm BT", u"Impact", u"Mistral", u"Old English Text MT", u"SnowCap BT", u"Vivaldi"}},
        {122, {u"Calibri", u"Candara", u"Constantia", u"Cooper Blk BT", u"Cooper BlkIt BT", u"Corbel"}},
        {118.25, {u"Agency FB", u"Freefrm721 BT", u"Stencil", u"Perpetua Titling MT"}},
        {118.73, {u"Bernard MT Condensed", u"HolidayPi BT", u"Juice ITC"}},
        {119, {u"NewspaperPi BT", u"PTBarnum BT"}},
        {119.5, {u"Gill Sans MT Ext Condensed Bold", u"NewsGoth BT", u"Shotgun BT"}},
        {120,
         {u"Bodoni MT", u"BroadwayEngraved BT", u"FuturaBlack BT", u"GeoSlab703 Md BT", u"GeoSlab703 XBd BT",
          u"GoudyHandtooled BT", u"Goudy Old Style", u"Incised901 Ct BT", u"Informal Roman", u"Informal011 BT",
          u"Maiandra GD", u"Swis721 Blk BT", u"Swis721 BT", u"Swis721 Lt BT", u"WeddingText BT"}},
        {116.25, {u"Engravers MT", u"Gloucester MT Extra Condensed", u"High Tower Text", u"Trebuchet MS"}},
        {116.7, {u"Bodoni MT Black", u"Felix Titling"}},
        {117.2,
         {u"Bodoni MT Condensed", u"Bookman Old Style", u"Cambria", u"Cambria Math", u"Consolas", u"Harrington",
          u"Exotc350 DmBd BT", u"Rockwell Condensed", u"Lucida Sans Typewriter", u"Rockwell", u"Rockwell Extra Bold"}},
        {117.5,
         {u"Edwardian Script ITC", u"Freestyle Script", u"FormalScrp421 BT", u"Latha Bright", u"Lucida Bright",
          u"Imprint MT Shadow", u"Lucida Fax", u"Lucida Sans", u"Staccato555 BT"}},
        {118, {u"Balloon XBd BT"}},
        {114.3, {u"Arial Narrow", u"Bodoni MT Poster Compressed", u"Cooper Black", u"Perpetua", u"Onyx"}},
        {114.7,
         {u"Arial", u"Eras Demi ITC", u"Estrangelo Edessa", u"Euro Batang", u"Euro Dotum", u"Euro Gulim",
          u"Euro Gungso", u"Gautami", u"Helvetica", u"Bookshelf Symbol 1", u"Bookshelf Symbol 2", u"Shruti", u"Latha",
          u"Times New Roman", u"Mangal", u"MV Boli", u"Raavi", u"Tunga"}},
        {115, {u"Chiller", u"Calisto MT"}},
        {115.2, {u"Americana BT", u"Arial Rounded MT Bold", u"Courier10 BT"}},
        {115.7, {u"Eras Bold ITC", u"Gill Sans MT", u"Orbit-B BT", u"Ribbon131 Bd BT"}},
        {112.25, {u"Garamond"}},
        {112.35, {u"Poor Richard"}},
        {112.4, {u"Berlin Sans FB Demi"}},
        {112.6, {u"Broadway", u"Courier New", u"Microsoft Sans Serif"}},
        {112.8,
         {u"Eras Light ITC", u"Franklin Gothic Book", u"Franklin Gothic Demi", u"Franlin Gothic Demi Cond",
          u"Franklin Gothic Medium", u"Franklin Gothic Medium Cond", u"Franklin Gothic Heavy"}},
        {113.2, {u"Californian FB", u"Georgia", u"Impuls BT"}},
        {113.7, {u"Centaur", u"French Script MT", u"Wingdings 3"}},
        {114, {u"Eras Medium ITC", u"Baskerville Old Face"}},
        {110.25, {u"Britannic Bold"}},
        {110.7, {u"Wingdings"}},
        {111, {u"Bell MT"}},
        {111.2, {u"Copperplate Gothic Bold"}},
        {111.7, {u"Bookshelf Symbol 5"}},
        {112, {u"Monotype Corsiva"}},
        {108.25, {u"Tw Cen MT"}},
        {108.7, {u"Kunstler Script"}},
        {109.2, {u"H_MULTI2"}},
        {109.7, {u"Berlin Sans FB", u"Copperplate Gothic Light"}},
        {106.75, {u"Niagara Engraved", u"Niagara Solid"}},
        {107, {u"H_PROSYM"}},
        {107.3, {u"H_MULTI1"}},
        {107.7, {u"Tw Cen MT Condensed Extra Bold"}},
        {115, {u"Footlight MT Light"}},
        {105.3, {u"Wingdings 2", u"Colonna MT"}},
        {105.6, {u"H_ESPERANTO"}},
        {105.8, {u"Haettenschweiler"}},
        {106, {u"Parchment"}},
        {106.25, {u"Tw Cen MT Condensed"}},
        {106.5, {u"Modern No. 20"}},
        {103.7, {u"CopprplGoth BT"}},
        {104, {u"BankGothic Md BT"}},
        {102.7, {u"OCR A Extended"}},
        {103.1, {u"MS Outlook"}},
        {100.3, {u"Playbill"}},
        {101.2, {u"Vrinda"}},
        {99,
         {u"Bookshelf Symbol 7",
          u"H_CIRNUM",
          u"H_EQSYM1",
          u"H_EQSYM2",
          u"H_KEYBD",
          u"Webdings",
          u"VisualUI",
          u"Marlett",
          u"MaritimeReversed BT",
          u"Lucida Console",
          u"H_HEBREW",
          u"Kartika",
          u"굴림",
          u"굴림체",
          u"돋움",
          u"돋움체",
          u"바탕",
          u"바탕체",
          u"궁서",
          u"궁서체",
          u"새굴림",
          u"휴먼명조",
          u"휴먼고딕"}},
        {91.5, {u"Palace Script MT"}},
        {173.3, {u"Microsoft YaHei"}},
        {131, {}},
        {213.3, {u"한컴바탕", u"한컴돋움"}},
        {167.8, {u"맑은 고딕", u"微软雅黑", u"微軟正黑體"}},
        {145.5, {u"나눔고딕", u"나눔명조"}},
    };
    return classes;
}

}  // namespace

int fontClassOf(QStringView family, int defaultClass) {
    // Names are compared in converted form, so both sides must go through the same conversion. The
    // wanted family is converted once, here, and the table names as the search reaches them.
    const std::string key = u16CodesToDbcs(family);
    const auto holdsFamily = [&](const FontClass& fontClass) {
        return std::ranges::any_of(fontClass.families,
                                   [&](const char16_t* name) { return u16CodesToDbcs(name) == key; });
    };
    // The search is linear and stops at the first match, so a family listed in two classes would
    // belong to the lower number.
    const auto found = std::ranges::find_if(fontClasses(), holdsFamily);
    // The distance from the start of the table is the class number: "Comic Sans MS" is in the
    // tenth entry and gives 9. `defaultClass` is returned unchecked, so a caller may pass a value
    // outside the table, such as -1, to recognise an unknown family.
    return found == fontClasses().end() ? defaultClass : static_cast<int>(found - fontClasses().begin());
}

double fontWidthFactor(unsigned fontClass) {
    // Because the parameter is unsigned, one comparison covers both ends: a class of -1 arrives as
    // 4294967295 and gets the default factor.
    return fontClass < fontClasses().size() ? fontClasses()[fontClass].widthFactor : kDefaultWidthFactor;
}

QString fontTableFamily(QStringView name) {
    // The lambda runs once, on the first call; later calls only look up the finished hash.
    static const QHash<QString, QString> byUnspacedName = [] {
        QHash<QString, QString> families;
        for (const FontClass& fontClass : fontClasses()) {
            for (const char16_t* family : fontClass.families) {
                const QString spelled = QString::fromUtf16(family);
                // `remove` edits a string in place, so it works on a copy and `spelled` keeps its
                // spaces for the value. Only the plain space goes: "Modern No. 20" is filed under
                // "ModernNo.20", with its full stop. Should two families shrink to the same key,
                // the later one would replace the earlier.
                families.insert(QString(spelled).remove(u' '), spelled);
            }
        }
        return families;
    }();
    // `name` is looked up as it stands. "TimesNewRoman" finds its family, but "Times New Roman"
    // does not, because no key contains a space; `value` then gives an empty string.
    return byUnspacedName.value(name.toString());
}

}  // namespace lumvex
