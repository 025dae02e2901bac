#pragma once

#include <QRect>
#include <cstdint>

#include "pdf/document.h"
#include "support/files.h"
#include "support/pdf_builder.h"

namespace lumvex::test {

/// A built PDF file, opened by MuPDF.
struct OpenPdf {
    explicit OpenPdf(const PdfBuilder& builder)
        : document(openPdf(context.get(), folder.write("input.pdf", builder.bytes()))) {}
    explicit OpenPdf(const PdfPage& page) : OpenPdf(PdfBuilder().addPage(page)) {}

    PageHandle page(int number = 1) const { return loadPage(document, number); }

    TempDir folder;
    ContextHandle context = newContext();
    DocumentHandle document;
};

/// The colour of a pixel of an RGB pixmap as 0xRRGGBB.
inline uint32_t colorAt(const fz_pixmap& pixmap, int x, int y) {
    const unsigned char* pixel = pixmap.samples + y * pixmap.stride + x * pixmap.n;
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

/// The box around the pixels that are not white.
inline QRect inkOf(const fz_pixmap& pixmap) {
    QRect ink;
    for (int y = 0; y < pixmap.h; ++y) {
        for (int x = 0; x < pixmap.w; ++x) {
            if (colorAt(pixmap, x, y) != 0xFFFFFF)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

}  // namespace lumvex::test
