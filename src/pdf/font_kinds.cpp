#include "pdf/font_kinds.h"

#include <unordered_set>

#include "base/job_state.h"
#include "pdf/error.h"

namespace lumvex {
namespace {

constexpr int kDeepestForm = 8;  // forms nest no deeper in real files

/// The descriptor of a simple font, or of the one font that a composite font is made of; null when there is none.
pdf_obj* descriptorOf(fz_context* context, pdf_obj* font) {
    pdf_obj* descriptor = callPdf(context, pdf_dict_get, font, PDF_NAME(FontDescriptor));
    if (descriptor)
        return descriptor;
    pdf_obj* descendants = callPdf(context, pdf_dict_get, font, PDF_NAME(DescendantFonts));
    return callPdf(context, pdf_dict_get, callPdf(context, pdf_array_get, descendants, 0), PDF_NAME(FontDescriptor));
}

bool isForm(fz_context* context, pdf_obj* object) {
    return callPdf(context, pdf_name_eq, callPdf(context, pdf_dict_get, object, PDF_NAME(Subtype)), PDF_NAME(Form));
}

/// Objects met before, by their number or, when they are direct, by their address.
class Seen {
public:
    /// True the first time that `object` is met.
    bool isNew(fz_context* context, pdf_obj* object) {
        // A direct object has no number, and lives as long as the object that holds it.
        if (callPdf(context, pdf_is_indirect, object))
            return numbers_.insert(callPdf(context, pdf_to_num, object)).second;
        return addresses_.insert(object).second;
    }

private:
    std::unordered_set<int> numbers_;
    std::unordered_set<const pdf_obj*> addresses_;
};

}  // namespace

struct PageFontKinds::Visits {
    Seen resources;
    Seen forms;
    Seen fonts;
};

PageFontKinds::PageFontKinds(const PageHandle& page) {
    fz_context* context = page.context();
    pdf_page* pdfPage = pdf_page_from_fz_page(context, page.get());
    if (!pdfPage)
        return;
    document_ = pdfPage->doc;
    // Breadth first, so that each form is read at the depth of the shortest way to it, however many others lead there.
    std::vector<pdf_obj*> level = {callPdf(context, pdf_page_resources, pdfPage)};
    Visits visits;
    for (int depth = 0; depth <= kDeepestForm && !level.empty(); ++depth) {
        std::vector<pdf_obj*> next;
        for (pdf_obj* resources : level) {
            if (isCancelled())
                return;
            readResources(context, resources, visits, next);
        }
        level = std::move(next);
    }
}

std::optional<FontKind> PageFontKinds::find(const fz_font* font) const {
    const auto found = kinds_.find(font);
    return found != kinds_.end() ? std::optional(found->second) : std::nullopt;
}

void PageFontKinds::readResources(fz_context* context, pdf_obj* resources, Visits& visits,
                                  std::vector<pdf_obj*>& next) {
    try {
        if (!callPdf(context, pdf_is_dict, resources) || !visits.resources.isNew(context, resources))
            return;
        pdf_obj* fonts = callPdf(context, pdf_dict_get, resources, PDF_NAME(Font));
        for (int index = 0, count = callPdf(context, pdf_dict_len, fonts); index < count; ++index) {
            pdf_obj* font = callPdf(context, pdf_dict_get_val, fonts, index);
            if (visits.fonts.isNew(context, font))
                readFont(context, resources, font);
        }
        pdf_obj* objects = callPdf(context, pdf_dict_get, resources, PDF_NAME(XObject));
        for (int index = 0, count = callPdf(context, pdf_dict_len, objects); index < count; ++index) {
            pdf_obj* object = callPdf(context, pdf_dict_get_val, objects, index);
            if (isForm(context, object) && visits.forms.isNew(context, object))
                next.push_back(callPdf(context, pdf_dict_get, object, PDF_NAME(Resources)));
        }
    } catch (const PdfError&) {
        // A damaged dictionary hides only the fonts of its own.
        if (fz_caught(context) == FZ_ERROR_MEMORY)
            throw;
    }
}

void PageFontKinds::readFont(fz_context* context, pdf_obj* resources, pdf_obj* font) {
    try {
        if (!descriptorOf(context, font))
            return;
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
        // Two font objects may come to one face; the first one's handle keeps it.
        if (kinds_.try_emplace(loaded->font, kind).second)
            loaded_.push_back(std::move(loaded));
    } catch (const PdfError&) {
        if (fz_caught(context) == FZ_ERROR_MEMORY)
            throw;
    }
}

}  // namespace lumvex
