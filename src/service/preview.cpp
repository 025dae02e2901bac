/*
 * Opens a PDF with Poppler to report its encryption and permissions, or to render one page as RGB
 * pixels. Each call opens the document anew and shares nothing with the next. A failure on the way
 * to a preview ends as an empty result.
 */
#include "service/preview.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <poppler-document.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include "base/units.h"

namespace lumvex {
namespace {

constexpr double kPreviewDpi = 150;
constexpr size_t kBytesPerPixel = 3;
// 2^28 pixels are a square of 16384 a side, about 7864 points at 150 dpi. At 3 bytes each they
// take 805,306,368 bytes, which an int still holds.
constexpr double kMaxPixels = 1 << 28;  // Poppler holds several copies of them, and counts their bytes in an int

/// Null when the document does not open.
std::unique_ptr<poppler::document> open(const std::string& path, const Passwords& passwords) {
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_file(path, passwords.owner, passwords.user));
    // With a wrong password Poppler still returns a document, but a locked one, which counts here
    // as not opened.
    return document && !document->is_locked() ? std::move(document) : nullptr;
}

poppler::image render(const poppler::page& page) {
    const auto pixelsAlong = [](double points) { return std::max(points * kPreviewDpi / kPointsPerInch, 1.0); };
    const poppler::rectf box = page.page_rect(poppler::crop_box);
    const double pixels = pixelsAlong(box.width()) * pixelsAlong(box.height());
    // Asked this way round, the test also refuses a size that is not a number, for which every
    // comparison is false.
    if (!(pixels <= kMaxPixels))
        return {};

    poppler::page_renderer renderer;
    renderer.set_image_format(poppler::image::format_rgb24);
    renderer.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing);
    const poppler::image image = renderer.render_page(&page, kPreviewDpi, kPreviewDpi);

    // Poppler answers with a single pixel when it is out of memory.
    const bool gaveUp = image.width() == 1 && image.height() == 1 && pixels > 4;
    return gaveUp ? poppler::image() : image;
}

}  // namespace

// No password is given, so a document that needs one to open is reported as unopened.
DocInfo readDocInfo(const std::string& path) {
    const auto document = open(path, {});
    if (!document)
        return kUnopenedDocument;
    return {.ok = 1,
            .encrypted = document->is_encrypted(),
            .canPrint = document->has_permission(poppler::perm_print),
            .canCopy = document->has_permission(poppler::perm_copy),
            .canChange = document->has_permission(poppler::perm_change),
            .canAddNotes = document->has_permission(poppler::perm_add_notes)};
}

std::optional<Preview> renderPreview(const std::string& path, int page, const Passwords& passwords) {
    const auto document = open(path, passwords);
    if (!document || page < 1 || page > document->pages())
        return std::nullopt;
    // Poppler counts pages from 0. A page that does not load, one that is too large and a failed
    // rendering all end as an invalid image, so one check covers them.
    const std::unique_ptr<poppler::page> loaded(document->create_page(page - 1));
    const poppler::image image = loaded ? render(*loaded) : poppler::image();
    if (!image.is_valid())
        return std::nullopt;

    const size_t rowBytes = image.width() * kBytesPerPixel;
    const size_t rows = image.height();
    MemBlock<unsigned char> pixels(static_cast<unsigned char*>(memAlloc(rowBytes * rows)));
    if (!pixels)
        return std::nullopt;
    // Poppler may pad its rows, so they are copied one by one to leave the result without gaps: at
    // a width of 101, each row holds exactly 303 bytes.
    for (size_t y = 0; y < rows; ++y)
        std::memcpy(&pixels[y * rowBytes], image.const_data() + y * image.bytes_per_row(), rowBytes);
    return Preview{image.width(), image.height(), std::move(pixels)};
}

}  // namespace lumvex
