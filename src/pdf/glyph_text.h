#pragma once

#include <optional>

#include "pdf/handles.h"

namespace lumvex {

/// The character that the text of a page carries for a glyph's Unicode value. A tab is a word space. Nothing when the
/// glyph shows no character: the PDF gives it none (-1 or U+FFFD), a value that no text may hold, or a control code.
/// Such a glyph is left to the picture of the page.
std::optional<char32_t> textCharacterOf(int c);

/// The glyphs of `text` none of whose characters the text of a page carries, in their places; null when every glyph
/// has one. Throws `PdfError`.
TextHandle glyphsWithoutText(fz_context* context, const fz_text& text);

}  // namespace lumvex
