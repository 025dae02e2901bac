/*
 * Draws nine pages in turn on one shared canvas, writes each to the same JPEG file and reads it
 * back, so that a blot or a size left over from an earlier page shows as a wrong pixel.
 */
#include <QImage>

#include <gtest/gtest.h>

#include "service/page_canvas.h"
#include "support/files.h"

namespace lumvex::test {
namespace {

TEST(PageCanvas, CarriesNothingOverFromOnePageToTheNext) {
    const TempDir folder;
    const ContextHandle context = newContext();
    PageCanvas canvas;
    // Each blot fills whole blocks of the JPEG file, so it comes back exactly.
    const struct {
        QSize size;
        QRect blot{};
    } pages[] = {
        {{64, 32}},
        {{64, 32}, {0, 0, 16, 16}},
        {{64, 32}, {16, 0, 16, 16}},
        {{64, 32}, {16, 16, 16, 16}},
        {{64, 32}, {0, 0, 16, 16}},
        {{32, 64}},
        {{64, 32}},
        {{800, 800}, {0, 0, 800, 400}},
        {{800, 800}},
    };
    for (const auto& [size, blot] : pages) {
        canvas.beginPage(context.get(), {0, 0, size.width(), size.height()}, size);
        // QRect's right and bottom are the last pixels inside, while MuPDF's rectangle ends just
        // past them: a blot 16 wide from 16 has right() 31 and ends at 32. The default blot gives
        // 0 to 0, so nothing is cleared.
        fz_clear_pixmap_rect_with_value(context.get(), &canvas.pixmap(), 0,
                                        {blot.left(), blot.top(), blot.right() + 1, blot.bottom() + 1});
        canvas.writeJpeg(folder.path("page.jpg"));

        const QImage saved(folder.path("page.jpg"));
        ASSERT_EQ(saved.size(), size);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(saved.pixelColor(x, y), blot.contains(x, y) ? Qt::black : Qt::white) << x << ", " << y;
        }
    }
    EXPECT_THROW(canvas.writeJpeg(folder.path("missing/page.jpg")), PdfError);
}

}  // namespace
}  // namespace lumvex::test
