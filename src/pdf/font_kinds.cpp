#include "pdf/font_kinds.h"

#include "pdf/error.h"

namespace lumvex {
namespace {

constexpr int kDeepestForm = 8;  // forms nest no deeper in real files, and a loop of forms stops here

/// The descriptor of a simple font, or of the one font that a composite font is made of; null when there is none.
pdf_obj* descriptorOf(fz_context* context, pdf_obj* font) {
    pdf_obj* descriptor = pdf_dict_get(context, font, PDF_NAME(FontDescriptor));
    if (descriptor)
        return descriptor;
    pdf_obj* descendant = pdf_array_get(context, pdf_dict_get(context, font, PDF_NAME(DescendantFonts)), 0);
    return pdf_dict_get(context, descendant, PDF_NAME(FontDescriptor));
}

}  // namespace

PageFontKinds::PageFontKinds(const PageHandle& page) {
    fz_context* context = page.context();
    pdf_page* pdfPage = pdf_page_from_fz_page(context, page.get());
    if (!pdfPage)
        return;
    document_ = pdfPage->doc;
    readResources(context, callPdf(context, pdf_page_resources, pdfPage), 0);
}

std::optional<FontKind> PageFontKinds::find(const fz_font* font) const {
    const auto found = kinds_.find(font);
    return found != kinds_.end() ? std::optional(found->second) : std::nullopt;
}

void PageFontKinds::readResources(fz_context* context, pdf_obj* resources, int depth) {
    if (!pdf_is_dict(context, resources) || depth > kDeepestForm)
        return;
    pdf_obj* fonts = pdf_dict_get(context, resources, PDF_NAME(Font));
    for (int index = 0, count = pdf_dict_len(context, fonts); index < count; ++index)
        readFont(context, resources, pdf_dict_get_val(context, fonts, index));

    pdf_obj* objects = pdf_dict_get(context, resources, PDF_NAME(XObject));
    for (int index = 0, count = pdf_dict_len(context, objects); index < count; ++index) {
        pdf_obj* object = pdf_dict_get_val(context, objects, index);
        if (pdf_name_eq(context, pdf_dict_get(context, object, PDF_NAME(Subtype)), PDF_NAME(Form)))
            readResources(context, pdf_dict_get(context, object, PDF_NAME(Resources)), depth + 1);
    }
}

void PageFontKinds::readFont(fz_context* context, pdf_obj* resources, pdf_obj* font) {
    if (!descriptorOf(context, font))
        return;
    try {
        // The loaded fonts are cached, so this is the very font that the page's text is shown in.
        LoadedFont loaded = LoadedFont::from(context, pdf_load_font, document_, resources, font);
        if (!loaded || !loaded->font)
            return;
        // A set flag is the PDF's word. A missing serif flag says little: many files leave it out of every font. It
        // counts only for an embedded face, where MuPDF takes most faces for serif ones; for a missing face, MuPDF's
        // stand-in was picked by the font's name and kind, and knows better.
        const int flags = loaded->flags;
        FontKind kind{.fixedPitch = (flags & PDF_FD_FIXED_PITCH) != 0, .serif = (flags & PDF_FD_SERIF) != 0};
        if (!kind.fixedPitch && !kind.serif && !(loaded->is_embedded && (flags & PDF_FD_NONSYMBOLIC)))
            return;
        kinds_.try_emplace(loaded->font, kind);
        loaded_.push_back(std::move(loaded));
    } catch (const PdfError&) {
        if (fz_caught(context) == FZ_ERROR_MEMORY)
            throw;
    }
}

}  // namespace lumvex
