/*
 * Feeds fonts, fills, borders, cell formats and strings to the fixture's writer, saves, and checks
 * the styles and shared strings parts. Many checks compare whole lists of attributes or element
 * names, so an extra, missing or reordered one fails them. Fonts, fills and borders have entries
 * of the writer's own in front, which shift the indices of those a test adds. One test saves under
 * a locale with a decimal comma, which a guard object sets and takes back.
 */
#include <QProcess>
#include <clocale>
#include <cmath>
#include <cstring>

#include "support/page_records.h"
#include "xlsx_fixture.h"

namespace lumvex {
namespace {

using test::Strings;
using XlsxStyles = test::XlsxFixture;

/// Makes the C library write numbers with a decimal comma for as long as it lives. The locale is built from the
/// system's sources, since few machines have one installed.
class CommaLocale {
public:
    CommaLocale() {
        QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", folder_.path(kName)});
        // Must be set before `setlocale`, which looks in this folder for the locale just built.
        // Where `localedef` is missing or fails, `isSet` may stay false and the test is skipped.
        qputenv("LOCPATH", folder_.path().toUtf8());
        isSet_ = std::setlocale(LC_ALL, kName) && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    }
    ~CommaLocale() {
        // Goes back to "C", not to whatever locale was set before. This runs before `folder_` is
        // destroyed.
        std::setlocale(LC_ALL, "C");
        qunsetenv("LOCPATH");
    }

    bool isSet() const { return isSet_; }

private:
    static constexpr const char* kName = "de_DE.UTF-8";
    test::TempDir folder_;
    bool isSet_ = false;
};

TEST_F(XlsxStyles, WritesFontsThatSpreadsheetsAccept) {
    writer.addFont({"A&B", 10.5, 0x563412, {.bold = true, .italic = true, .underline = true, .strike = true}});
    writer.addFont({"", 0});
    writer.addFont({"Odd", NAN});
    // With the empty name, the zero size and NaN above, this covers values that must be replaced:
    // an empty name becomes Calibri, 0 and NaN become 1, and 1e30 becomes 409. NaN needs care, as
    // it compares false with both limits.
    writer.addFont({"Huge", 1e30f});
    const test::Xml styles = save().xml("xl/styles.xml");

    // The four added fonts follow the writer's own Calibri in size 10, so the first of them is
    // `font[2]`.
    EXPECT_EQ(styles.text("//fonts/@count"), "5");
    EXPECT_EQ(styles.names("//font[2]/*"), (Strings{"b", "i", "strike", "u", "sz", "color", "name"}));
    // The font's colour has red in its low byte: 0x563412 is red 12, green 34, blue 56, written
    // after an opaque FF.
    EXPECT_EQ(styles.text("//font[2]/color/@rgb"), "FF123456");
    EXPECT_EQ(styles.all("//font/name/@val"), (Strings{"Calibri", "A&B", "Calibri", "Odd", "Huge"}));
    EXPECT_EQ(styles.all("//font/sz/@val"), (Strings{"10.000000", "10.500000", "1.000000", "1.000000", "409.000000"}));
}

TEST_F(XlsxStyles, WritesDecimalsWithAPointWhateverTheLocale) {
    const CommaLocale locale;
    if (!locale.isSet())
        GTEST_SKIP() << "no locale with a decimal comma";
    writer.addFont({"Arial", 10.5});
    sheet.setSize(1, 1);
    // Row heights count twentieths of a point: 425 / 20 = 21.25.
    sheet.setRowHeight(0, 425);
    const test::Archive archive = save();

    EXPECT_EQ(archive.xml("xl/styles.xml").all("//font/sz/@val"), (Strings{"10.000000", "10.500000"}));
    EXPECT_EQ(archive.xml("xl/worksheets/sheet1.xml").all("//@defaultRowHeight | //@ht"),
              (Strings{"15.000000", "21.250000"}));
}

TEST_F(XlsxStyles, ACellFormatPointsAtItsFillAndItsBorders) {
    writer.addFill(0, FillPattern::Solid);
    // Fills 0 and 1 are the built-in "none" and "gray125" and the one above is 2, so this is 3, as
    // the second cell format shows. The fill of colour 0 writes no colour attribute.
    const int fill = writer.addFill(0x0F00FF00, FillPattern::Solid);
    const int border =
        writer.addBorder({.top = {0xFF000000, BorderStyle::Thin}, .right = {0xFF0000FF, BorderStyle::Thick}});
    writer.addCellStyle(0, fill, border, {});
    const test::Xml styles = save().xml("xl/styles.xml");

    EXPECT_EQ(styles.all("//cellXfs/xf[1]/@*"), (Strings{"0", "0", "0", "0", "1"}));
    EXPECT_EQ(styles.all("//cellXfs/xf[2]/@*"), (Strings{"0", "3", "1", "0", "1", "1", "1"}));
    EXPECT_EQ(styles.all("//fill//@*"), (Strings{"none", "gray125", "solid", "solid", "0F00FF00"}));
    EXPECT_EQ(styles.names("//border[2]/*"), (Strings{"left", "right", "top", "bottom", "diagonal"}));
    EXPECT_EQ(styles.all("//border[2]/right//@*"), (Strings{"thick", "FF0000FF"}));
    // The right border comes before the top one whatever order they are given in, and sides
    // without a style write no attribute.
    EXPECT_EQ(styles.all("//border//@style"), (Strings{"thick", "thin"}));
}

TEST_F(XlsxStyles, TurnsIndentsIntoLevelsExceptInCentredCells) {
    // Each case pairs an alignment with the attributes it must write. General alignment writes no
    // horizontal one, so its "center" is the vertical; a centred cell drops its indent of 20
    // altogether.
    const std::pair<CellAlignment, Strings> cases[] = {
        {{HorizontalAlignment::General, VerticalAlignment::Center}, {"center", "0"}},
        {{HorizontalAlignment::Left, VerticalAlignment::Top, 10}, {"left", "top", "1"}},
        {{HorizontalAlignment::Right, VerticalAlignment::Bottom, 20}, {"right", "bottom", "3"}},
        {{HorizontalAlignment::Center, VerticalAlignment::Center, 20}, {"center", "center"}},
        {{HorizontalAlignment::Left, VerticalAlignment::Top, 12000}, {"left", "top", "255"}},  // as deep as Excel opens
    };
    for (const auto& [alignment, attributes] : cases)
        writer.addCellStyle(0, 0, 0, alignment);
    const test::Xml styles = save().xml("xl/styles.xml");
    // XPath counts from 1, hence the increment before use. Unlike the fonts, the first added cell
    // format is the first one written.
    for (int number = 0; const auto& [alignment, attributes] : cases)
        EXPECT_EQ(styles.all("//cellXfs/xf[" + std::to_string(++number) + "]/alignment/@*"), attributes);
}

TEST_F(XlsxStyles, SharedStringsKeepTheirRunsAndTheirBlanks) {
    TextSpan red = test::spanOf("<1", {0, 0, 10, 10});
    red.red = 255;
    red.bold = true;
    red.fontSize = 0;
    // The gap between the spans turns into blanks: the first ends at 10 and the second starts at
    // 19, which gives "2" two leading blanks. The third starts where the second ends, at 30, and
    // gets none.
    writer.addSharedString(
        test::lineOf({red, test::spanOf("2", {19, 0, 30, 10}), test::spanOf("3 ", {30, 0, 40, 10})}));
    const test::Xml strings = save().xml("xl/sharedStrings.xml");

    EXPECT_EQ(strings.all("//si/r/t"), (Strings{"<1", "  2", "3 "}));
    // XML readers may drop blanks at the ends of a text unless it is marked, so the runs that have
    // them carry the attribute and "<1" does not.
    EXPECT_EQ(strings.all("//t[@xml:space='preserve']"), (Strings{"  2", "3 "}));
    EXPECT_EQ(strings.names("//r[1]/rPr/*"), (Strings{"b", "sz", "color", "rFont"}));
    EXPECT_EQ(strings.all("//r[1]/rPr//@*"), (Strings{"1.000000", "FFFF0000", "Arial"}));
}

TEST_F(XlsxStyles, StreamsManyStringsInOrder) {
    // Numbers up to 24 also tell insertion order from text order, which would put "10" before "2".
    Strings texts;
    for (int number = 0; number < 25; ++number) {
        texts.push_back(std::to_string(number));
        writer.addSharedString(test::lineOf(QString::number(number), {0, 0, 10, 10}));
    }
    const test::Xml strings = save().xml("xl/sharedStrings.xml");
    EXPECT_EQ(strings.all("/sst/si"), texts);
    EXPECT_EQ(strings.all("/sst/@*"), (Strings{"25", "25"}));
}

}  // namespace
}  // namespace lumvex
