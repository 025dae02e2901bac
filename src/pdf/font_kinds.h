#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <mupdf/pdf.h>

#include "base/panose.h"

namespace lumvex {

/// What is known of a font's face, from its descriptor or its program: what a reader that lacks the font needs to
/// pick another.
struct FontKind {
    bool fixedPitch = false;
    bool serif = false;
    bool serifFromProgram = false;   ///< the font program's own tables told `serif`, which outweighs any name
    bool serifGuessed = false;       ///< nothing told `serif` but the engine, which takes most faces for serif ones
    std::optional<Panose> panose{};  ///< the font program's own
    std::string programFamily{};     ///< the family that an embedded program names, or empty
};

/// The kinds of the fonts that a page's text is shown in, by the font that MuPDF loaded for each. A descriptor is the
/// PDF's word on the face; an embedded face's own tables often say nothing of serifs, and MuPDF then takes it for a
/// serif one. The kinds are heard of as MuPDF loads the fonts to interpret the page, so a font that the page names but
/// never sets costs nothing, and no font is kept for them.
class PageFontKinds {
public:
    /// Hears of each font that MuPDF loads on this thread while it lives, and keeps its kind in `kinds`. The fonts
    /// loaded meanwhile must outlive any look-up of their kinds, as the recording of a page keeps the fonts of its
    /// text.
    class Listening {
    public:
        explicit Listening(PageFontKinds& kinds);
        Listening(const Listening&) = delete;
        Listening& operator=(const Listening&) = delete;
        ~Listening();

    private:
        PageFontKinds* previous_;
    };

    /// The kind of `font`, when the page described it: a font that has no descriptor, or whose descriptor says neither
    /// serif nor fixed pitch, is left out, unless it is an embedded nonsymbolic one.
    std::optional<FontKind> find(const fz_font* font) const;

    /// Whether the PDF embeds the program of `font`, where MuPDF did not have to stand in for it.
    bool isEmbedded(const fz_font* font) const { return embedded_.contains(font); }

    /// Takes note of a font that MuPDF has loaded from `font`. Calls nothing that can throw.
    static void hear(fz_context* context, pdf_obj* font, const pdf_font_desc& loaded) noexcept;

private:
    std::unordered_map<const fz_font*, FontKind> kinds_;
    std::unordered_set<const fz_font*> embedded_;
};

/// The fonts that MuPDF has loaded or found loaded so far, from any caller.
long fontLoadsForTest();

}  // namespace lumvex
