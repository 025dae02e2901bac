/*
 * Checks three lookups by font family name: the generic family, a common face to use instead, and
 * the twin with the same widths. The lookups for generic family and twin go by how the name
 * begins, with the longest known beginning deciding. A name can be known to one lookup and have no
 * result in another.
 */
#include <gtest/gtest.h>

#include "base/known_faces.h"

namespace lumvex {
namespace {

TEST(KnownFaces, AreFoundByTheLongestFamilyThatTheNameBeginsWith) {
    using enum GenericFamily;
    // "Century Gothic" also begins with "Century", which is Serif, so the shorter match would give
    // the wrong answer. Case and spaces do not count, as "centurygothic" shows. "Centur" finds
    // nothing, because the name must contain the whole known beginning.
    const std::pair<QStringView, std::optional<GenericFamily>> cases[] = {
        {u"Century Gothic", SansSerif},
        {u"centurygothic", SansSerif},
        {u"Century Schoolbook", Serif},
        {u"Century", Serif},
        {u"HelveticaNeueLTStd", SansSerif},
        {u"DejaVu Sans", SansSerif},
        {u"DejaVuSansMono", Monospace},
        {u"Lucida Sans Typewriter", Monospace},
        {u"Lucida Sans Unicode", SansSerif},
        {u"Arial Unicode MS", SansSerif},
        {u"Times New Roman", Serif},
        {u"SimSun", std::nullopt},
        {u"Foo", std::nullopt},
        {u"", std::nullopt},
        {u"Centur", std::nullopt},
        {u"CMSS10", SansSerif},
        {u"LMSans10", SansSerif},
        {u"CMTT9", Monospace},
        {u"CMR10", Serif},
        {u"SFRM1095", Serif},
    };
    for (const auto& [family, generic] : cases)
        EXPECT_EQ(knownGenericFamily(family), generic) << family.toString().toStdString();
}

TEST(KnownFaces, NameAnotherCommonFaceOnlyWhereItsWidthsComeCloser) {
    // CMSS10 is SansSerif in the test above and still gets a serif face here, since widths decide
    // and not the look.
    EXPECT_STREQ(knownCommonFamily(u"CMSS10"), "Times New Roman");
    EXPECT_STREQ(knownCommonFamily(u"SFSX1095"), "Times New Roman");
    // A null result does not mean that the family is unknown: Helvetica is known, Foo is not, and
    // both give null.
    EXPECT_EQ(knownCommonFamily(u"Helvetica"), nullptr);
    EXPECT_EQ(knownCommonFamily(u"Foo"), nullptr);
}

TEST(KnownFaces, KnowTheTwinsOfTheWidthTablesFamiliesByTheLongestName) {
    // "LiberationSansNarrow" begins with "LiberationSans" as well, so taking the first match
    // instead of the longest could return Arial.
    const std::pair<QStringView, QString> cases[] = {
        {u"NimbusRomNo9L", "Times New Roman"},
        {u"TeXGyreTermes", "Times New Roman"},
        {u"Times", "Times New Roman"},
        {u"NimbusSanL", "Arial"},
        {u"Nimbus Sans Narrow", "Arial Narrow"},
        {u"LiberationSansNarrow", "Arial Narrow"},
        {u"LiberationSans", "Arial"},
        {u"TeXGyreHerosCn", "Arial Narrow"},
        {u"NimbusMonoPS", "Courier New"},
        {u"Carlito", "Calibri"},
        {u"URWPalladioL", "Palatino Linotype"},
        {u"CMR10", ""},
        {u"DejaVuSans", ""},
        {u"", ""},
    };
    for (const auto& [family, twin] : cases)
        EXPECT_EQ(knownMetricTwin(family), twin) << family.toString().toStdString();
}

}  // namespace
}  // namespace lumvex
