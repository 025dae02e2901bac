#pragma once

#include <optional>
#include <span>

#include "pdf/handles.h"

namespace lumvex {

/// The character that the text of a page carries for a glyph's Unicode value. A tab is a word space. Nothing when the
/// glyph shows no character: the PDF gives it none (-1 or U+FFFD), a value that no text may hold, or a control code.
/// Such a glyph is left to the picture of the page.
std::optional<char32_t> textCharacterOf(int c);

/// One glyph of a text span: its item and the items after it without a glyph, which carry the further characters
/// that it stands for (a ligature's letters).
struct TextGlyph {
    std::span<const fz_text_item> items{};
    /// Whether the text takes one of its characters. A glyph that shows none is drawn into the page's picture instead,
    /// so that it is neither lost nor shown twice.
    bool showsCharacter = false;

    const fz_text_item& first() const { return items.front(); }
};

/// The glyph that opens `items`, which must not be empty.
TextGlyph firstGlyphOf(std::span<const fz_text_item> items);

/// Calls `visit` with each glyph of `span`, in order.
template <typename Visit>
void forEachGlyph(const fz_text_span& span, Visit&& visit) {
    for (std::span<const fz_text_item> rest(span.items, span.len); !rest.empty();) {
        const TextGlyph glyph = firstGlyphOf(rest);
        visit(glyph);
        rest = rest.subspan(glyph.items.size());
    }
}

/// The glyphs of `text` none of whose characters the text of a page carries, in their places; null when every glyph
/// has one. Throws `PdfError`.
TextHandle glyphsWithoutText(fz_context* context, const fz_text& text);

}  // namespace lumvex
