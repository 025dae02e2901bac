/*
 * Feeds mapFontName with font names as PDF files spell them and compares the family, the bold flag
 * and the italic flag that come back. The result depends on the installed families handed over, on
 * built-in font tables and on the family name given in the font program, and the three tests bring
 * in these sources one after another. Where one source gives way to another, a row of a table
 * shows which one wins.
 */
#include <gmock/gmock.h>

#include "service/font_names.h"
#include "support/files.h"

namespace lumvex::test {
namespace {

TEST(FontNames, TellTheFamilyAndTheStyle) {
    // Both spellings are installed, and the name "SegoeUI" still has to come back as "Segoe UI".
    const FontFamilies families({"Segoe UI", "SegoeUI", "Times New Roman"});
    // A suffix counts as a style when the whole of it is understood: "Arial,Bold Italic" is split,
    // while "Arial,Bold Foo" stays a family name. Of several parts after hyphens the last one
    // counts, so "Arial-Bold-Italic" keeps "Arial-Bold" as its family. The last row has eleven
    // characters of three UTF-8 bytes, 33 in all, and is cut to ten, 30 bytes, at a whole
    // character.
    const std::pair<QString, MappedFont> cases[] = {
        {"ABCDEF+Arial-BoldMT", {"Arial", true, false}},
        {"TimesNewRomanPS-BoldItalicMT", {"Times New Roman", true, true}},
        {"Arial,BoldItalic", {"Arial", true, true}},
        {"Verdana Italic", {"Verdana", false, true}},
        {"ABCDEF+Times-Roman", {"Times New Roman"}},
        {"SimSun+2", {"SimSun"}},  // no subset's tag: the number marks an encoding
        {"ABCDEF+SimHei+2", {"SimHei"}},
        {"ABCDEF+SimSun+2+3", {"SimSun"}},
        {"+2", {""}},  // no family at all, as for a font without a name
        {"ABCDEF+2+3", {""}},
        {"Arial,Bold Italic", {"Arial", true, true}},
        {"Arial,Semibold It", {"Arial", true, true}},
        {"Arial,Bold Foo", {"Arial,Bold Foo"}},
        {"Calibri-Bold+FPEF", {"Calibri-Bold"}},
        {"AdobeSongStd-Light", {"SongStd"}},
        {"Arial-Bold-Italic", {"Arial-Bold", false, true}},
        {"Arial-Oblique", {"Arial", false, true}},
        {"Courier New,Bold", {"Courier New", true}},
        {"Segoe UI Bold", {"Segoe UI", true}},
        {"SegoeUI", {"Segoe UI"}},
        {"Lato", {"Lato"}},
        {"MTExtraMT", {"MTExtraMT"}},
        {"Helvetica-Bold", {"Helvetica", true}},
        {"Arial-ItalicMT", {"Arial", false, true}},
        {"NimbusRomNo9L-Regu", {"NimbusRomNo9L"}},
        {"NimbusRomNo9L-MediItal", {"NimbusRomNo9L", false, true}},
        {"MinionPro-SemiboldIt", {"MinionPro", true, true}},
        {"Univers-BlackCondensed", {"Univers", true}},
        {"Garamond,Light", {"Garamond"}},
        {"Myriad-BdIt", {"Myriad", true, true}},
        {"HelveticaNeueLTStd-BdOu", {"HelveticaNeueLTStd", true}},
        {"ITCFranklinGothicStd-Dem", {"ITCFranklinGothicStd", true}},
        {"ITCFranklinGothicStd-DemiIt", {"ITCFranklinGothicStd", true, true}},
        {"ITCFranklinGothicStd-Bk", {"ITCFranklinGothicStd"}},
        {"HelveticaNeueLTStd-HvCn", {"HelveticaNeueLTStd", true}},
        {"HelveticaNeueLTStd-BlkCn", {"HelveticaNeueLTStd", true}},
        {"HelveticaNeueLTStd-ThCn", {"HelveticaNeueLTStd"}},
        {"MyriadPro-SbIt", {"MyriadPro", true, true}},
        {"Univers-UltraCondensed", {"Univers"}},
        {"SegoeUI-SemiLight", {"Segoe UI"}},
        {"NotoSansCJKjp-DemiLight", {"NotoSansCJKjp"}},
        {"HiraKakuPro-W6", {"HiraKakuPro", true}},
        {"Sarabun-Thai", {"Sarabun-Thai"}},
        {"MS-Mincho", {"MS-Mincho"}},
        {"HeiseiMin-W3", {"HeiseiMin"}},
        {"HeiseiKakuGo-W6", {"HeiseiKakuGo", true}},
        {"Frutiger-Bd", {"Frutiger", true}},
        {"Futura-DemiObl", {"Futura", true, true}},
        {"MS-Gothic,Bold", {"MS-Gothic", true}},
        {"Foo-Bar", {"Foo-Bar"}},
        {"Foo,Digital", {"Foo,Digital"}},
        {QString(11, QChar(0x5B8B)), {QString(10, QChar(0x5B8B))}},
    };
    for (const auto& [name, expected] : cases) {
        // FieldsAre goes by position, so family, bold and italic must stay in this order in
        // MappedFont.
        EXPECT_THAT(mapFontName(name, families), testing::FieldsAre(expected.family, expected.bold, expected.italic))
            << name.toStdString();
    }
}

TEST(FontNames, GiveAFamilyOfTheFontTablesItsSpacesWhereNoInstalledFamilyAnswers) {
    // The two spaces in "Century  Gothic" mark the installed family: when they come back, this
    // list was asked before the font tables.
    const FontFamilies families({"Segoe UI", "Century  Gothic"});
    // Names are compared whole and by case: "TimesNewRomanX", "ArialUnicode" and "Timesnewroman"
    // come back as they are.
    const std::pair<QString, MappedFont> cases[] = {
        {"TimesNewRomanPSMT", {"Times New Roman"}},
        {"ABCDEF+PalatinoLinotype-Bold", {"Palatino Linotype", true}},
        {"ArialUnicodeMS", {"Arial Unicode MS"}},
        {"TrebuchetMS,Italic", {"Trebuchet MS", false, true}},
        {"GillSansMT", {"Gill Sans MT"}},  // the maker's suffix is part of this family's name
        {"GillSansMT-Bold", {"Gill Sans MT", true}},
        {"ComicSansMS-Bold", {"Comic Sans MS", true}},
        {"CenturyGothic", {"Century  Gothic"}},  // an installed family first
        {"SimSun", {"SimSun"}},
        {"NSimSun", {"NSimSun"}},
        {"Timesnewroman", {"Timesnewroman"}},  // case matters
        {"TimesNewRomanX", {"TimesNewRomanX"}},
        {"ArialUnicode", {"ArialUnicode"}},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_THAT(mapFontName(name, families), testing::FieldsAre(expected.family, expected.bold, expected.italic))
            << name.toStdString();
    }
}

TEST(FontNames, TakeTheFamilyThatTheProgramSpellsOutWhereNothingElseAnswers) {
    const FontFamilies families({"Segoe UI"});
    // The program's family replaces the short name when it spells the same name out, as "Open
    // Sans" does for "OpenSans". It loses to an installed family, to the font tables and to a name
    // with a fixed mapping such as "Times-Roman", and an unrelated name is passed over. The style
    // still comes from the PDF's name: "NimbusRomNo9L-MediItal" stays italic.
    const struct {
        QString name;
        QString programFamily;
        MappedFont expected;
    } cases[] = {
        {"ABCDEF+NimbusRomNo9L-Regu", "Nimbus Roman No9 L", {"Nimbus Roman No9 L"}},
        {"NimbusRomNo9L-MediItal", "Nimbus Roman No9 L", {"Nimbus Roman No9 L", false, true}},
        {"ABCDEF+OpenSans-Regular", "Open Sans", {"Open Sans"}},
        {"CMTT9", "Computer Modern", {"CMTT9"}},                              // a wider family, of other kinds too
        {"ABCDEF+Montserrat-Bold", "Montserrat-Bold", {"Montserrat", true}},  // a face's name, not a family's
        {"Palatino-Bold", "URW Palladio L", {"Palatino", true}},              // another family's name
        {"SegoeUI-Bold", "Segoe UI Variable", {"Segoe UI", true}},            // an installed family first
        {"GillSansMT", "Gill Sans", {"Gill Sans MT"}},                        // then the font tables
        {"ABCDEF+Times-Roman", "Nimbus Roman", {"Times New Roman"}},          // a name that is always mapped
        {"Foo-Bar", "", {"Foo-Bar"}},
    };
    for (const auto& [name, programFamily, expected] : cases) {
        EXPECT_THAT(mapFontName(name, families, programFamily),
                    testing::FieldsAre(expected.family, expected.bold, expected.italic))
            << name.toStdString();
    }
}

}  // namespace
}  // namespace lumvex::test
