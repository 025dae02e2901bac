#pragma once

#include "service/page_extraction.h"
#include "support/open_pdf.h"
#include "support/page_records.h"

namespace lumvex::test {

/// The first page of a built PDF file after extraction, with its region pictures beside the file.
struct ExtractedPage {
    ExtractedPage(const PdfBuilder& builder, ExtractOptions options) : pdf(builder) {
        options.regionFiles.folder = pdf.folder.path();
        data = extractPageData(pdf.document, 1, options, canvas);
    }
    /// At 72 dpi a pixel is a point.
    explicit ExtractedPage(const std::string& content, const ExtractOptions& options = {.dpi = 72})
        : ExtractedPage(PdfBuilder().addPage({content}), options) {}

    QRect backgroundInk() { return inkOf(canvas.pixmap()); }

    OpenPdf pdf;
    PageCanvas canvas;
    PageData data;
};

}  // namespace lumvex::test
