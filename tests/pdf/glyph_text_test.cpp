#include <gmock/gmock.h>

#include "pdf/glyph_text.h"

namespace lumvex::test {
namespace {

using testing::ElementsAre;

TEST(GlyphText, TakesAGlyphForTextWhenOneOfItsCharactersShowsAndLeavesTheOthersToThePicture) {
    const ContextHandle context = newContext();
    const auto font = FontHandle::from(context.get(), fz_new_base14_font, "Helvetica");
    const auto text = TextHandle::from(context.get(), fz_new_text);
    // Each glyph with the characters that it stands for; -1 opens a further character of the glyph before it.
    const struct {
        int gid;
        int ucs;
    } items[] = {
        {5, 'a'},     {6, 0xFB01},  // a letter and a ligature
        {7, 0x14},    {-1, 'x'},    // a control code that stands with a letter
        {8, 0xFFFD},  {-1, 0x1B},   // no character, and a control code
        {9, 0xFFFE},  {10, '\t'},   // a non-character, and a tab, which is a word space
        {11, 0xD800}, {12, -1},     // half a surrogate pair, and nothing at all
    };
    for (const auto& [gid, ucs] : items) {
        callPdf(context.get(), fz_show_glyph, text.get(), font.get(), fz_identity, gid, ucs, 0, 0, FZ_BIDI_LTR,
                FZ_LANG_UNSET);
    }

    std::vector<std::pair<int, bool>> glyphs;
    forEachGlyph(*text->head, [&](const TextGlyph& glyph) {
        glyphs.emplace_back(static_cast<int>(glyph.items.size()), glyph.showsCharacter);
    });
    EXPECT_THAT(glyphs, ElementsAre(std::pair(1, true), std::pair(1, true), std::pair(2, true), std::pair(2, false),
                                    std::pair(1, false), std::pair(1, true), std::pair(1, false), std::pair(1, false)));

    // The picture draws exactly the glyphs that the text leaves out.
    const TextHandle left = glyphsWithoutText(context.get(), *text);
    ASSERT_TRUE(left);
    std::vector<int> drawn;
    for (const fz_text_span* span = left->head; span; span = span->next) {
        for (int i = 0; i < span->len; ++i)
            drawn.push_back(span->items[i].gid);
    }
    EXPECT_THAT(drawn, ElementsAre(8, 9, 11, 12));
}

}  // namespace
}  // namespace lumvex::test
