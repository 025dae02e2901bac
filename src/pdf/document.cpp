#include "pdf/document.h"

#include <mupdf/pdf.h>

namespace lumvex {
namespace {

/// MuPDF empties the slots of a device that has failed.
bool isDisabled(const fz_device& device) {
    return !device.fill_path && !device.fill_text;
}

/// Ends the clips, masks, groups and tiles that an error has left open.
void closeContainers(fz_context* context, fz_device& device) {
    while (device.container_len > 0) {
        switch (device.container[device.container_len - 1].type) {
            case fz_device_container_stack_is_mask: callPdf(context, fz_end_mask, &device); break;
            case fz_device_container_stack_is_group: callPdf(context, fz_end_group, &device); break;
            case fz_device_container_stack_is_tile: callPdf(context, fz_end_tile, &device); break;
            default: callPdf(context, fz_pop_clip, &device); break;
        }
    }
}

/// Keeps MuPDF from printing its errors for as long as it lives.
class QuietErrors {
public:
    explicit QuietErrors(fz_context* context) : context_(context), print_(fz_error_callback(context, &user_)) {
        fz_set_error_callback(context, nullptr, nullptr);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors() { fz_set_error_callback(context_, print_, user_); }

private:
    fz_context* context_;
    void* user_ = nullptr;
    fz_error_cb* print_;
};

bool pageLoads(const DocumentHandle& document, int number) {
    try {
        loadPage(document, number);
        return true;
    } catch (const PdfError&) {
        if (fz_caught(document.context()) == FZ_ERROR_MEMORY)
            throw;
        return false;
    }
}

}  // namespace

DocumentHandle openPdf(fz_context* context, const QString& path) {
    return {context, &callPdf(context, pdf_open_document, path.toUtf8().constData())->super};
}

QString readInfoEntry(const DocumentHandle& document, const char* key) {
    fz_context* context = document.context();
    pdf_obj* trailer = pdf_trailer(context, pdf_specifics(context, document.get()));
    pdf_obj* info = callPdf(context, pdf_dict_gets, trailer, "Info");
    return QString::fromUtf8(callPdf(context, pdf_to_text_string, callPdf(context, pdf_dict_gets, info, key)));
}

int countPages(const DocumentHandle& document) {
    // MuPDF believes the count that the page tree claims, so the last page must prove it. When it does not load, the
    // pages that do are those up to the last one that loads, found by halving.
    int loading = 0;
    int missing = callPdf(document.context(), fz_count_pages, document.get());
    if (missing <= 0 || pageLoads(document, missing))
        return missing;
    const QuietErrors quiet(document.context());
    while (missing - loading > 1) {
        const int middle = loading + (missing - loading) / 2;
        (pageLoads(document, middle) ? loading : missing) = middle;
    }
    return loading;
}

PageHandle loadPage(const DocumentHandle& document, int number) {
    return PageHandle::from(document.context(), fz_load_page, document.get(), number - 1);
}

fz_rect boundPage(const PageHandle& page) {
    return callPdf(page.context(), fz_bound_page, page.get());
}

void runPage(const PageHandle& page, fz_device& device, const fz_matrix& matrix) {
    fz_context* context = page.context();
    for (const auto run : {fz_run_page_contents, fz_run_page_annots, fz_run_page_widgets}) {
        try {
            callPdf(context, run, page.get(), &device, matrix, nullptr);
        } catch (const PdfError&) {
            if (isDisabled(device) || fz_caught(context) == FZ_ERROR_MEMORY)
                throw;
        }
        closeContainers(context, device);
    }
    callPdf(context, fz_close_device, &device);
}

}  // namespace lumvex
