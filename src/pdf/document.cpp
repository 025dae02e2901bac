#include "pdf/document.h"

#include <mupdf/pdf.h>

namespace lumvex {

DocumentHandle openPdf(fz_context* context, const QString& path) {
    return {context, &callPdf(context, pdf_open_document, path.toUtf8().constData())->super};
}

QString readInfoEntry(const DocumentHandle& document, const char* key) {
    fz_context* context = document.context();
    pdf_obj* trailer = pdf_trailer(context, pdf_specifics(context, document.get()));
    pdf_obj* info = callPdf(context, pdf_dict_gets, trailer, "Info");
    return QString::fromUtf8(callPdf(context, pdf_to_text_string, callPdf(context, pdf_dict_gets, info, key)));
}

PageHandle loadPage(const DocumentHandle& document, int number) {
    return PageHandle::from(document.context(), fz_load_page, document.get(), number - 1);
}

fz_rect boundPage(const PageHandle& page) {
    return callPdf(page.context(), fz_bound_page, page.get());
}

void runPage(const PageHandle& page, fz_device& device, const fz_matrix& matrix) {
    callPdf(page.context(), fz_run_page, page.get(), &device, matrix, nullptr);
    callPdf(page.context(), fz_close_device, &device);
}

}  // namespace lumvex
