#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include <mupdf/pdf.h>

#include "base/panose.h"
#include "pdf/handles.h"

namespace lumvex {

/// What is known of a font's face, from its descriptor or its program: what a reader that lacks the font needs to
/// pick another.
struct FontKind {
    bool fixedPitch = false;
    bool serif = false;
    bool serifFromProgram = false;   ///< the font program's own tables told `serif`, which outweighs any name
    bool serifGuessed = false;       ///< nothing told `serif` but the engine, which takes most faces for serif ones
    std::optional<Panose> panose{};  ///< the font program's own
};

/// The kinds of the fonts that a page names, by the font that MuPDF loaded for each. A descriptor is the PDF's word
/// on the face; an embedded face's own tables often say nothing of serifs, and MuPDF then takes it for a serif one.
class PageFontKinds {
public:
    PageFontKinds() = default;
    /// Reads the fonts of `page` and of the forms it draws, each object once however often it is named. A font that
    /// does not load, that has no descriptor, or whose descriptor says neither serif nor fixed pitch is left out,
    /// unless it is an embedded nonsymbolic one; so are the fonts of a damaged dictionary. A cancelled job may leave
    /// out more. Throws `PdfError` only when memory runs out.
    explicit PageFontKinds(const PageHandle& page);

    /// The kind of `font`, when the page described it.
    std::optional<FontKind> find(const fz_font* font) const;

private:
    using LoadedFont = Handle<pdf_font_desc, pdf_drop_font>;

    struct Visits;  ///< what the walk over the page has met so far

    /// Reads the fonts of `resources` that are new, and adds the resources of the new forms it names to `next`.
    void readResources(fz_context* context, pdf_obj* resources, Visits& visits, std::vector<pdf_obj*>& next);
    void readFont(fz_context* context, pdf_obj* resources, pdf_obj* font);

    pdf_document* document_ = nullptr;  ///< the page's
    std::unordered_map<const fz_font*, FontKind> kinds_;
    std::vector<LoadedFont> loaded_;  ///< kept, so that no other font can take the address of one of them
};

}  // namespace lumvex
