/*
 * Builds small PDFs in memory and checks how many fonts their extraction loads, and how the page
 * box, the picture and the place of the text relate. The box and the text stay in pixels of the
 * requested resolution, while the picture of a huge page has fewer. The last two tests call
 * `fittingDpi` directly on bare rectangles, without a PDF.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "extracted_page.h"
#include "pdf/font_kinds.h"
#include "pdf/pixmap.h"

namespace lumvex::test {
namespace {

TEST(PageExtraction, LoadsOnlyTheFontThatItsTextUsesOfTheFiftyThatItsResourcesName) {
    PdfBuilder pdf;
    std::string fonts;
    for (int i = 0; i < 50; ++i) {
        fonts += "/U" + std::to_string(i) + ' ' +
                 pdf.addObject("<</Type/Font/Subtype/TrueType/BaseFont/Unused" + std::to_string(i) +
                               "/FontDescriptor<</Type/FontDescriptor/Flags 34>>>>");
    }
    pdf.addPage({.content = showText(20, 100, "used", 12, "U7"), .fonts = fonts});
    // The count may already hold loads from earlier tests, so only its growth tells what this page
    // loaded.
    const long before = fontLoadsForTest();
    const ExtractedPage page(pdf, {});
    EXPECT_EQ(fontLoadsForTest() - before, 1);
    ASSERT_EQ(page.data.lines.size(), 1);
}

TEST(PagePicture, OfAPageTooLargeToDrawHasFewerPixelsButTheTextKeepsItsPlace) {
    // 32,155 points are 133,980 pixels at 300 dpi.
    PdfBuilder pdf;
    pdf.addPage({showText(30000, 30, "far along") + fillRect(31000, 20, 1000, 40), 32155, 72});
    ExtractedPage page(pdf, {});

    EXPECT_EQ(page.data.box, (PixelBox{0, 0, 133980, 300}));
    EXPECT_EQ(page.canvas.pageSize(), QSize(133980, 300));
    ASSERT_EQ(page.data.lines.size(), 1);
    EXPECT_NEAR(page.data.lines[0].box.left, 125000, 2);

    const fz_pixmap& picture = page.canvas.pixmap();
    EXPECT_LE(picture.w, kMaxPictureSide);
    EXPECT_GT(picture.w, kMaxPictureSide * 0.99);
    // One ratio turns pixels back into points both across and down. PDF heights count from the
    // bottom, so the bar from 20 to 60 on a page 72 high lies 12 to 52 points from the top.
    const double pointsPerPixel = 32155.0 / picture.w;
    const QRect ink = page.backgroundInk();
    EXPECT_NEAR(ink.left() * pointsPerPixel, 31000, 2);
    EXPECT_NEAR((ink.right() + 1) * pointsPerPixel, 32000, 2);
    EXPECT_NEAR(ink.top() * pointsPerPixel, 12, 2);
    EXPECT_NEAR((ink.bottom() + 1) * pointsPerPixel, 52, 2);
}

TEST(PagePicture, TakesAUserUnitThatIsNoPositiveNumberForOne) {
    const std::pair<const char*, PixelBox> cases[] = {
        {"/UserUnit 0", {0, 0, 300, 200}},
        {"/UserUnit -2", {0, 0, 300, 200}},
        {"/UserUnit /Two", {0, 0, 300, 200}},
        {"/UserUnit 2", {0, 0, 600, 400}},
    };
    for (const auto& [unit, box] : cases) {
        ExtractedPage page(PdfBuilder().addPage({.content = showText(20, 100, "unit"), .entries = unit}), {.dpi = 72});
        EXPECT_EQ(page.data.box, box) << unit;
        EXPECT_EQ(page.canvas.pageSize(), QSize(box.right, box.bottom)) << unit;
        ASSERT_EQ(page.data.lines.size(), 1) << unit;
    }
}

// At 300 dpi a page of 842 x 1191 points has about 17 million pixels and keeps its resolution; one
// of 1191 x 1684 has about 35 million and does not. The longer side has a limit of its own: 14,400
// points, or 60,000 pixels, still fit, but 20,000 points do not, even on a page one point high.
TEST(PagePicture, KeepsItsResolutionUnlessItWouldHaveTooManyPixels) {
    const struct {
        fz_rect page;
        float dpi;
        float fitting;  ///< 0: lower than `dpi`
    } cases[] = {
        {{0, 0, 612, 792}, 300, 300},       {{0, 0, 612, 792}, 120, 120},
        {{0, 0, 842, 1191}, 300, 300},      {{-50, 20, 612, 792}, 300, 300},
        {{0, 0, 14400, 1}, 300, 300},       {{0, 0, 1191, 1684}, 300, 0},
        {{0, 0, 5000, 5000}, 300, 0},       {{0, 0, 32155, 792}, 120, 0},
        {{0, 0, 32155, 72}, 300, 0},        {{0, 0, 72, 32155}, 300, 0},
        {{0, 0, 1e9, 1e9}, 300, 0},         {{0, 0, 3e38f, 10}, 300, 0},
        {{0, 0, 20000, 1}, 300, 0},         {{1e6, -1e6, 1e6 + 5000, -1e6 + 5000}, 300, 0},
        {{-3e38f, -10, 3e38f, 10}, 300, 0},
    };
    for (const auto& [page, dpi, fitting] : cases) {
        const float found = fittingDpi(page, dpi);
        const fz_irect pixels = fz_round_rect(fz_transform_rect(page, zoomTo(found)));
        const double width = pixels.x1 - pixels.x0;
        const double height = pixels.y1 - pixels.y0;
        if (fitting > 0) {
            EXPECT_EQ(found, fitting) << page.x1 << " x " << page.y1;
            continue;
        }
        // A result of 0 would pass this check and the two limits; the last check, which wants a
        // picture close to one of them, rejects it.
        EXPECT_LT(found, dpi) << page.x1 << " x " << page.y1;
        EXPECT_LE(width * height, kMaxPicturePixels) << page.x1 << " x " << page.y1;
        EXPECT_LE(std::max(width, height), kMaxPictureSide) << page.x1 << " x " << page.y1;
        // Not much lower than it has to be.
        EXPECT_TRUE(width * height > 0.98 * kMaxPicturePixels || std::max(width, height) > 0.98 * kMaxPictureSide)
            << page.x1 << " x " << page.y1;
    }
}

// No scale makes an infinite or NaN edge finite, so the answer is 0 rather than a resolution.
TEST(PagePicture, HasNoResolutionForABoxThatNoneMakesSmaller) {
    for (const fz_rect& box : {fz_infinite_rect, fz_rect{NAN, 0, 100, 100}, fz_rect{0, 0, INFINITY, 100}})
        EXPECT_EQ(fittingDpi(box, 300), 0) << box.x0 << ' ' << box.x1;
}

}  // namespace
}  // namespace lumvex::test
