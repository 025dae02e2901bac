/*
 * Checks the styles part that the writer makes from its paragraph and text attributes. Each
 * attribute set becomes a style whose id ends in the index the writer gave it, and a test looks
 * the style up by that id after saving. The describe helper flattens the properties into short
 * strings, so one comparison covers their presence, order and values.
 */
#include "docx_fixture.h"

namespace lumvex::test {
namespace {

using DocxStyles = DocxFixture;

/// The elements that `query` selects, each as its name followed by the values of the attributes in and below it.
Strings describe(const Xml& xml, const std::string& query) {
    // The parentheses around the query make the position count over the whole result. Without
    // them, XPath would count anew within each parent. Positions start at 1, hence i + 1.
    Strings elements = xml.names(query);
    for (size_t i = 0; i < elements.size(); ++i) {
        for (const std::string& value : xml.all("(" + query + ")[" + std::to_string(i + 1) + "]//@*"))
            elements[i] += " " + value;
    }
    return elements;
}

TEST_F(DocxStyles, SpellOutEachParagraphAttribute) {
    // Widow control and word wrap are written just when they are off. A spacing of 230.9 is cut to
    // 230. A left indent of 720 with a first line at -360 becomes 720 + 360 = 1080 with 360
    // hanging, and right alignment turns into "left" in a right-to-left paragraph. Colours hold
    // red in their lowest byte, so 0x0000FF is written as FF0000. Border distances go from twips
    // to points: 60 gives 3.
    const struct {
        CParaAtt attributes;
        Strings properties;
    } cases[] = {
        {{}, {"w:widowControl false", "w:wordWrap false", "w:ind 0", "w:jc left"}},
        {{.lineSpacingRule = LineSpacingRule::Exact, .lineSpacing = 230.9, .wordWrap = true, .widowControl = true},
         {"w:spacing 230 exact", "w:ind 0", "w:jc left"}},
        {{.alignment = ParaAlignment::Right,
          .textAlignment = TextAlignment::Baseline,
          .firstLineIndent = -360,
          .leftIndent = 720,
          .spaceAfter = 60,
          .wordWrap = true,
          .widowControl = true,
          .keepNext = true,
          .pageBreakBefore = true,
          .rightToLeft = true},
         {"w:keepNext", "w:pageBreakBefore", "w:spacing 60", "w:ind 1080 360", "w:jc left",
          "w:textAlignment baseline"}},
        {{.alignment = ParaAlignment{7},
          .rightIndent = 90,
          .tabs = {{{100, 0, TabKind::Center}, {200, 0, TabKind::Justified}}},
          .borderSet = {.sides = {.left = true, .top = true},
                        .style = 0x0305,
                        .color = 0x0000FF,
                        .shadingPattern = 9,
                        .shadingColor = 0xFF0000,
                        .spacing = {.left = 40, .top = 60}},
          .wordWrap = true,
          .widowControl = true},
         {"w:pBdr thickThinSmallGap 2 3 FF0000 thickThinSmallGap 2 2 FF0000 thickThinSmallGap 2 2 0000FF",
          "w:shd pct12 0000FF", "w:tabs center 100 left 200", "w:ind 90 0", "w:jc distribute"}},
        {{.borderSet = {.sides = {.bottom = true}, .style = 0, .shadingColor = 0},
          .wordWrap = true,
          .widowControl = true},
         {"w:pBdr nil nil", "w:shd solid 000000", "w:ind 0", "w:jc left"}},
    };
    for (const auto& c : cases)
        writer.addParaAtt(c.attributes);
    const Xml xml = save().xml("word/styles.xml");

    for (const auto& c : cases) {
        // Adding equal attributes again must return the index they already have. A new index would
        // name a style that the saved file lacks.
        const std::string id = "Para" + std::to_string(writer.addParaAtt(c.attributes));
        EXPECT_EQ(describe(xml, "//w:style[@w:styleId='" + id + "']/w:pPr/*"), c.properties);
    }
}

TEST_F(DocxStyles, SpellOutEachTextAttribute) {
    // The name holds an ampersand and a quote, which must survive the XML escaping. Colour
    // 0x563412 is read from its lowest byte up and gives 123456. Size 10 writes no w:sz.
    writer.addTextAttr({{"A&\"B", 10, 0x563412, {.bold = true, .italic = true, .underline = true, .strike = true}}});
    const Archive archive = save();
    const Xml xml = archive.xml("word/styles.xml");

    EXPECT_EQ(xml.all("//@w:styleId"), (Strings{"a", "a0", "a1", "a2", "Para0", "Character0", "Character1"}));
    EXPECT_EQ(describe(xml, "//w:style[@w:styleId='Character0']/w:rPr/*"),
              (Strings{"w:rFonts Arial Arial Arial", "w:sz 19"}));
    EXPECT_EQ(describe(xml, "//w:style[@w:styleId='Character1']/w:rPr/*"),
              (Strings{"w:rFonts A&\"B A&\"B A&\"B", "w:b", "w:i", "w:strike", "w:color 123456", "w:u single"}));
    EXPECT_EQ(archive.xml("word/fontTable.xml").all("//@w:name"), (Strings{"Arial", "A&\"B"}));
}

}  // namespace
}  // namespace lumvex::test
