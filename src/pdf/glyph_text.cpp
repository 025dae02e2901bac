/*
 * Separates the glyphs whose characters the text of a page can carry from those that must be
 * drawn. Items are cut into glyphs, a glyph's Unicode values are judged one by one, and a glyph
 * none of whose values passes is shown again, in its old place, in a new text object.
 */
#include "pdf/glyph_text.h"

#include <algorithm>
#include <span>

namespace lumvex {
namespace {

constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isNonCharacter(char32_t c) {
    return (c & 0xFFFE) == 0xFFFE;  // U+FFFE, U+FFFF and their kin in every plane
}

}  // namespace

std::optional<char32_t> textCharacterOf(int c) {
    if (c == '\t')
        return U' ';
    // Tested while the value is still signed: -1 would turn into a huge code point in the cast
    // below. The tab is handled before this, since it too lies below the space.
    if (c < ' ' || c > static_cast<int>(kLastCodePoint))
        return std::nullopt;
    const auto character = static_cast<char32_t>(c);
    const bool isControl = character >= kDelete && character <= kLastC1Control;
    const bool isSurrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
    if (isControl || isSurrogate || character == kReplacement || isNonCharacter(character))
        return std::nullopt;
    return character;
}

TextGlyph firstGlyphOf(std::span<const fz_text_item> items) {
    // The search starts at the second item, so a glyph takes at least one item and `forEachGlyph`
    // moves on even when the first has no glyph. Glyph numbers 12, -1, -1, 40 give a glyph of
    // three items.
    const auto next = std::find_if(items.begin() + 1, items.end(), [](const auto& item) { return item.gid >= 0; });
    const auto characters = items.first(static_cast<size_t>(next - items.begin()));
    return {.items = characters, .showsCharacter = std::ranges::any_of(characters, [](const auto& item) {
                                     return textCharacterOf(item.ucs).has_value();
                                 })};
}

TextHandle glyphsWithoutText(fz_context* context, const fz_text& text) {
    TextHandle glyphs;
    for (const fz_text_span* span = text.head; span; span = span->next) {
        forEachGlyph(*span, [&](const TextGlyph& glyph) {
            const fz_text_item& item = glyph.first();
            if (glyph.showsCharacter || item.gid < 0)
                return;
            if (!glyphs)
                glyphs = TextHandle::from(context, fz_new_text);
            // The span holds the shared scale and slant; the place comes from the item.
            const fz_matrix trm = {span->trm.a, span->trm.b, span->trm.c, span->trm.d, item.x, item.y};
            callPdf(context, fz_show_glyph, glyphs.get(), span->font, trm, item.gid, item.ucs,
                    static_cast<int>(span->wmode), static_cast<int>(span->bidi_level),
                    static_cast<fz_bidi_direction>(span->markup_dir), static_cast<fz_text_language>(span->language));
        });
    }
    return glyphs;
}

}  // namespace lumvex
