/*
 * Writes a complete theme part with fixed colours, fonts and formats; only the theme's name and
 * the part's name vary. The tables at the top hold the values, and a function for each section
 * loops over its table and appends elements. The order of the rows and of the calls is the order
 * in the XML, which the DrawingML schema prescribes in many places, so neither can be rearranged
 * freely. Sizes are in EMU (12700 to a point), proportions in thousandths of a percent and angles
 * in 60000ths of a degree.
 */
#include "ooxml/theme.h"

#include <span>

#include "ooxml/dml_color.h"

namespace lumvex {
namespace {

struct ThemeColor {
    const char* element = nullptr;
    const char* rgb = nullptr;
    // Null for a colour given by its RGB value alone, as in all rows but dk1 and lt1.
    const char* systemColor = nullptr;
};

// The schema fixes this sequence of twelve elements.
constexpr ThemeColor kColors[] = {
    {"a:dk1", "000000", "windowText"}, {"a:lt1", "FFFFFF", "window"}, {"a:dk2", "1F497D"},     {"a:lt2", "EEECE1"},
    {"a:accent1", "4F81BD"},           {"a:accent2", "C0504D"},       {"a:accent3", "9BBB59"}, {"a:accent4", "8064A2"},
    {"a:accent5", "4BACC6"},           {"a:accent6", "F79646"},       {"a:hlink", "0000FF"},   {"a:folHlink", "800080"},
};

struct ScriptFont {
    std::string_view script{};
    const char* major = nullptr;
    // A row without a third value uses one typeface for both lists: "Hang" gets Gulim as major and
    // minor, while "Thai" gets Angsana New and Cordia New.
    const char* minor = major;
};

constexpr ScriptFont kScriptFonts[] = {
    {"Jpan", "MS PGothic"},
    {"Hang", "Gulim"},
    {"Hant", "SimSun"},
    {"Arab", "Times New Roman", "Arial"},
    {"Hebr", "Times New Roman", "Arial"},
    {"Thai", "Angsana New", "Cordia New"},
    {"Ethi", "Nyala"},
    {"Beng", "Vrinda"},
    {"Gujr", "Shruti"},
    {"Khmr", "MoolOoxn", "DaunPenh"},
    {"Knda", "Tunga"},
    {"Guru", "Raavi"},
    {"Cans", "Euphemia"},
    {"Cher", "Plantagenet Cherokee"},
    {"Yiii", "Microsoft Yi Baiti"},
    {"Tibt", "Microsoft Himalaya"},
    {"Thaa", "MV Boli"},
    {"Deva", "Mangal"},
    {"Telu", "Gautami"},
    {"Taml", "Latha"},
    {"Syrc", "Estrangelo Edessa"},
    {"Orya", "Kalinga"},
    {"Mlym", "Kartika"},
    {"Laoo", "DokChampa"},
    {"Sinh", "Iskoola Pota"},
    {"Mong", "Mongolian Baiti"},
    {"Viet", "Times New Roman", "Arial"},
    {"Uigh", "Microsoft Uighur"},
};

struct Stop {
    // Place along the gradient, from 0 to 100000; 35000 is 35%.
    int position = 0;
    ColorTone tone{};
};

// Tint falls from 50% to 15% along the gradient, and saturation is raised to 300% and more.
constexpr Stop kSubtleFill[] = {
    {0, {.tint = 50000, .satMod = 300000}},
    {35000, {.tint = 37000, .satMod = 300000}},
    {100000, {.tint = 15000, .satMod = 350000}},
};
constexpr Stop kIntenseFill[] = {
    {0, {.shade = 51000, .satMod = 130000}},
    {80000, {.shade = 93000, .satMod = 130000}},
    {100000, {.shade = 94000, .satMod = 135000}},
};
constexpr Stop kSubtleBackground[] = {
    {0, {.tint = 40000, .satMod = 350000}},
    {40000, {.tint = 45000, .shade = 99000, .satMod = 350000}},
    {100000, {.shade = 20000, .satMod = 255000}},
};
constexpr Stop kIntenseBackground[] = {
    {0, {.tint = 80000, .satMod = 300000}},
    {100000, {.shade = 30000, .satMod = 200000}},
};

struct LineStyle {
    int width = 0;
    ColorTone tone{};
};

// Widths of 0.75, 2 and 3 points. The last two leave the tone at its default, so they take the
// shape's colour unchanged.
constexpr LineStyle kLineStyles[] = {{9525, {.shade = 95000, .satMod = 105000}}, {25400}, {38100}};

struct EffectStyle {
    int shadowDistance = 0;
    int shadowAlpha = 0;
    bool bevelled = false;
};

// The styles differ in little: the second and third share a shadow, and the third adds the bevel.
constexpr EffectStyle kEffectStyles[] = {{20000, 38000}, {23000, 35000}, {23000, 35000, true}};

// DrawingML angles run clockwise from pointing right, so one quarter turn points down and three
// point up.
constexpr int kDownwards = kQuarterTurn;
constexpr int kUpwards = 3 * kQuarterTurn;

/// Stands for the colour of whichever shape uses a style.
constexpr SchemeColor shapeColor(const ColorTone& tone = {}) {
    // "phClr" is the placeholder that an application replaces with the colour named in a shape's
    // style reference.
    return {"phClr", tone};
}

void addColors(COgXmlElement& scheme) {
    for (const auto& [element, rgb, systemColor] : kColors) {
        // For a system colour the RGB value is only the last known one, kept for readers that
        // cannot look the colour up.
        if (systemColor)
            scheme.add(element).add("a:sysClr", {{"val", systemColor}, {"lastClr", rgb}});
        else
            addSrgbColor(scheme.add(element), rgb);
    }
}

// The member pointer picks the column of kScriptFonts, so one loop serves both the major and the
// minor list.
void addFonts(COgXmlElement& fonts, const char* ScriptFont::*typeface) {
    fonts.add("a:latin", {{"typeface", "Gulim"}});
    fonts.add("a:ea", {{"typeface", ""}});
    fonts.add("a:cs", {{"typeface", ""}});
    for (const ScriptFont& font : kScriptFonts) {
        // A single entry, "Cans" in the minor list, is made with addEmpty; the same script in the
        // major list is not. Both calls give an element that then takes the same attributes.
        const bool selfClosing = typeface == &ScriptFont::minor && font.script == "Cans";
        (selfClosing ? fonts.addEmpty("a:font") : fonts.add("a:font"))
            .addAttributes({{"script", font.script}, {"typeface", font.*typeface}});
    }
}

// Returns the gradient and not its stop list, because the caller still has to append the
// direction, "a:lin" or "a:path", after the stops.
COgXmlElement& addGradient(COgXmlElement& parent, std::span<const Stop> stops) {
    COgXmlElement& gradient = parent.add("a:gradFill", {{"rotWithShape", true}});
    COgXmlElement& list = gradient.add("a:gsLst");
    for (const auto& [position, tone] : stops)
        addSchemeColor(list.add("a:gs", {{"pos", position}}), shapeColor(tone));
    return gradient;
}

// Shapes pick a fill by its one-based position here, so 1 is the solid fill and 3 the intense
// gradient. The schema asks for at least three entries, as it does in the other format lists.
void addFillStyles(COgXmlElement& list) {
    writeSolidFill(list, shapeColor());
    addGradient(list, kSubtleFill).add("a:lin", {{"ang", kUpwards}, {"scaled", true}});
    addGradient(list, kIntenseFill).add("a:lin", {{"ang", kUpwards}, {"scaled", false}});
}

void addLineStyles(COgXmlElement& list) {
    for (const auto& [width, tone] : kLineStyles) {
        COgXmlElement& line = list.add("a:ln", {{"w", width}, {"cap", "flat"}, {"cmpd", "sng"}, {"algn", "ctr"}});
        writeSolidFill(line, shapeColor(tone));
        line.add("a:prstDash", {{"val", "solid"}});
    }
}

// The scene and the bevel must follow the effect list within the style, so this runs after the
// shadow has been added.
void addBevel(COgXmlElement& style) {
    COgXmlElement& scene = style.add("a:scene3d");
    scene.add("a:camera", {{"prst", "orthographicFront"}}).add("a:rot", {{"lat", 0}, {"lon", 0}, {"rev", 0}});
    // The light comes from the top and is turned by 20 degrees (1200000 / 60000).
    scene.add("a:lightRig", {{"rig", "threePt"}, {"dir", "t"}})
        .add("a:rot", {{"lat", 0}, {"lon", 0}, {"rev", 1200000}});
    // The bevel is 5 points wide and 2 points high.
    style.add("a:sp3d").add("a:bevelT", {{"w", 63500}, {"h", 25400}});
}

void addEffectStyles(COgXmlElement& list) {
    for (const auto& [distance, alpha, bevelled] : kEffectStyles) {
        COgXmlElement& style = list.add("a:effectStyle");
        COgXmlElement& shadow =
            style.add("a:effectLst")
                .add("a:outerShdw",
                     {{"blurRad", 40000}, {"dist", distance}, {"dir", kDownwards}, {"rotWithShape", false}});
        addSrgbColor(shadow, "000000", alpha);
        if (bevelled)
            addBevel(style);
    }
}

void addBackgroundStyles(COgXmlElement& list) {
    writeSolidFill(list, shapeColor());
    // The insets of the rectangle shrink it to a point. Left and right of 50% meet in the middle;
    // a top of -80% and a bottom of 180% meet 80% of the height above the shape, so the circles
    // spread from there.
    addGradient(list, kSubtleBackground)
        .add("a:path", {{"path", "circle"}})
        .add("a:fillToRect", {{"l", 50000}, {"t", -80000}, {"r", 50000}, {"b", 180000}});
    // Here all four insets are 50%, which puts the focus at the centre.
    addGradient(list, kIntenseBackground)
        .add("a:path", {{"path", "circle"}})
        .add("a:fillToRect", {{"l", 50000}, {"t", 50000}, {"r", 50000}, {"b", 50000}});
}

// The schema wants colours, fonts and formats in this order.
void addSchemes(COgXmlElement& elements) {
    addColors(elements.add("a:clrScheme", {{"name", "Office"}}));

    COgXmlElement& fonts = elements.add("a:fontScheme", {{"name", "Office"}});
    addFonts(fonts.add("a:majorFont"), &ScriptFont::major);
    addFonts(fonts.add("a:minorFont"), &ScriptFont::minor);

    COgXmlElement& formats = elements.add("a:fmtScheme", {{"name", "Office"}});
    addFillStyles(formats.add("a:fillStyleLst"));
    addLineStyles(formats.add("a:lnStyleLst"));
    addEffectStyles(formats.add("a:effectStyleLst"));
    addBackgroundStyles(formats.add("a:bgFillStyleLst"));
}

}  // namespace

// All elements below use the prefix "a", so the root has to declare kA.
void COgDMLThemeWriter::writeTheme(COgXmlPackage& package, std::string_view partName) const {
    package.writeXmlPart(partName, "a:theme", {xmlns::kA, {"name", name}}, [](COgXmlElement& theme) {
        addSchemes(theme.add("a:themeElements"));
        // This element and the next are left without content: the theme sets no object defaults
        // and has no extra colour schemes.
        theme.add("a:objectDefaults");
        theme.add("a:extraClrSchemeLst");
    });
}

}  // namespace lumvex
