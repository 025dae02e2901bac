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
    fz_context* context = document.context();
    const int count = callPdf(context, fz_count_pages, document.get());
    // MuPDF believes what the file claims. With more pages than objects, the last one must prove it.
    if (count > callPdf(context, pdf_xref_len, pdf_specifics(context, document.get())))
        loadPage(document, count);
    return count;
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
