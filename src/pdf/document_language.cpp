/*
 * Follows the trailer's Root entry to the catalogue's Lang string; a missing entry gives null,
 * which MuPDF's next lookup accepts, so the result is empty.
 */
#include "pdf/document_language.h"

#include <mupdf/pdf.h>

#include "pdf/error.h"

namespace lumvex {

QString readDocumentLanguage(const DocumentHandle& document) {
    fz_context* context = document.context();
    pdf_obj* trailer = pdf_trailer(context, pdf_specifics(context, document.get()));
    pdf_obj* catalogue = callPdf(context, pdf_dict_get, trailer, PDF_NAME(Root));
    return QString::fromUtf8(
        callPdf(context, pdf_to_text_string, callPdf(context, pdf_dict_get, catalogue, PDF_NAME(Lang))));
}

}  // namespace lumvex
