#include "pdf/font_kinds.h"

#include <atomic>

#include "pdf/error.h"

namespace lumvex {
namespace {

thread_local PageFontKinds* listener = nullptr;
std::atomic<long> fontLoads{0};

/// The descriptor of a simple font, or of the one font that a composite font is made of; null when there is none.
pdf_obj* descriptorOf(fz_context* context, pdf_obj* font) {
    pdf_obj* descriptor = callPdf(context, pdf_dict_get, font, PDF_NAME(FontDescriptor));
    if (descriptor)
        return descriptor;
    pdf_obj* descendants = callPdf(context, pdf_dict_get, font, PDF_NAME(DescendantFonts));
    return callPdf(context, pdf_dict_get, callPdf(context, pdf_array_get, descendants, 0), PDF_NAME(FontDescriptor));
}

/// What the PDF says of the face of `font`. A set flag is the PDF's word. A missing serif flag says little: many files
/// leave it out of every font. It counts only for an embedded face, where MuPDF takes most faces for serif ones; for a
/// missing face, MuPDF's stand-in was picked by the font's name and kind, and knows better.
std::optional<FontKind> kindOf(fz_context* context, pdf_obj* font, const pdf_font_desc& loaded) {
    if (!descriptorOf(context, font))
        return std::nullopt;
    const int flags = loaded.flags;
    const FontKind kind{.fixedPitch = (flags & PDF_FD_FIXED_PITCH) != 0, .serif = (flags & PDF_FD_SERIF) != 0};
    if (!kind.fixedPitch && !kind.serif && !(loaded.is_embedded && (flags & PDF_FD_NONSYMBOLIC)))
        return std::nullopt;
    return kind;
}

}  // namespace

PageFontKinds::Listening::Listening(PageFontKinds& kinds) : previous_(std::exchange(listener, &kinds)) {}

PageFontKinds::Listening::~Listening() {
    listener = previous_;
}

std::optional<FontKind> PageFontKinds::find(const fz_font* font) const {
    const auto found = kinds_.find(font);
    return found != kinds_.end() ? std::optional(found->second) : std::nullopt;
}

void PageFontKinds::hear(fz_context* context, pdf_obj* font, const pdf_font_desc& loaded) noexcept {
    fontLoads.fetch_add(1, std::memory_order_relaxed);
    if (!listener || !loaded.font)
        return;
    try {
        // A font freed meanwhile may have left its address to this one, so the last word on an address holds.
        if (const std::optional<FontKind> kind = kindOf(context, font, loaded))
            listener->kinds_.insert_or_assign(loaded.font, *kind);
        else
            listener->kinds_.erase(loaded.font);
        if (loaded.is_embedded)
            listener->embedded_.insert(loaded.font);
        else
            listener->embedded_.erase(loaded.font);
    } catch (...) {
        // A damaged dictionary, or no memory left for the note, leaves the kind to MuPDF's guess.
    }
}

long fontLoadsForTest() {
    return fontLoads.load(std::memory_order_relaxed);
}

}  // namespace lumvex

extern "C" pdf_font_desc* __real_pdf_load_font(fz_context* context, pdf_document* document, pdf_obj* resources,
                                               pdf_obj* font);

/// Every font that MuPDF loads to interpret a page passes here, found in its cache or loaded afresh.
extern "C" pdf_font_desc* __wrap_pdf_load_font(fz_context* context, pdf_document* document, pdf_obj* resources,
                                               pdf_obj* font) {
    pdf_font_desc* loaded = __real_pdf_load_font(context, document, resources, font);
    if (loaded)
        lumvex::PageFontKinds::hear(context, font, *loaded);
    return loaded;
}
