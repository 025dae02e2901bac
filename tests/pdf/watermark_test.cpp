/*
 * Stamps watermarks on a white pixmap of 900 by 600 and measures the size, place and colour of the
 * ink. The templates are one-page PDFs in a temporary directory, one blue and one red, so the
 * colour of a stamp tells which of them was used.
 */
#include <QDir>

#include <gmock/gmock.h>

#include "base/job_state.h"
#include "pdf/pixmap.h"
#include "pdf/watermark.h"
#include "support/open_pdf.h"

namespace lumvex::test {
namespace {

class WatermarkTest : public testing::Test {
protected:
    WatermarkTest() {
        QDir(resources_.path()).mkdir("watermark");
        writeTemplate("chn", "0 0 1 rg " + showText(0, 0, "x", 40));
        writeTemplate("kor", "1 0 0 rg " + showText(0, 0, "x", 40));
    }
    // The cancelled state lives outside the fixture, so without the reset it would carry over into
    // later tests of the same process.
    ~WatermarkTest() override { resetJobState(); }

    void writeTemplate(const QString& language, const std::string& content) {
        resources_.write("watermark/watermark_" + language + ".pdf", PdfBuilder().addPage({content}).bytes());
    }

    PixmapHandle stamped(const Watermark& watermark) {
        PixmapHandle pixmap = newWhitePixmap(context_.get(), {0, 0, 900, 600});
        stampWatermarkFromTemplate(*pixmap, resources_.path(), watermark);
        return pixmap;
    }

    static uint32_t darkestColor(const fz_pixmap& pixmap) {
        // Colours compare as 0xRRGGBB numbers. Pixels at a letter's edge are mixed with white and
        // so have greater values than the full colour, which leaves the pure blue or red as the
        // minimum.
        uint32_t darkest = 0xFFFFFF;
        for (int i = 0; i < pixmap.w * pixmap.h; ++i)
            darkest = std::min(darkest, colorAt(pixmap, i % pixmap.w, i / pixmap.w));
        return darkest;
    }

private:
    TempDir resources_;
    ContextHandle context_ = newContext();
};

TEST_F(WatermarkTest, IsAsLongAsTheSmallerSideAndCentredAtAnyAngle) {
    const QRect level = inkOf(*stamped({"FILE HELD", 0, 1}));
    EXPECT_NEAR(level.width(), 600, 20);
    EXPECT_LT(level.height(), 150);
    EXPECT_LT((level.center() - QPoint(450, 300)).manhattanLength(), 30);

    const QRect upright = inkOf(*stamped({"FILE HELD", 90, 1}));
    EXPECT_NEAR(upright.height(), level.width(), 10);
    EXPECT_NEAR(upright.width(), level.height(), 2);
    EXPECT_LT((upright.center() - QPoint(450, 300)).manhattanLength(), 30);
}

TEST_F(WatermarkTest, TakesItsColourFromTheTemplateOfItsScript) {
    // Latin letters alone take the "chn" template. Otherwise the first Hangul or Han character
    // decides: Hangul first gives red, Han first gives blue.
    EXPECT_EQ(darkestColor(*stamped({"HE", 0, 1})), 0x0000FF);
    EXPECT_EQ(darkestColor(*stamped({"HE\uD55C\u6C49", 0, 1})), 0xFF0000);
    EXPECT_EQ(darkestColor(*stamped({"HE\u6C49\uD55C", 0, 1})), 0x0000FF);
    // Blue at half opacity over white leaves about 255 / 2 in the red channel, which the shift
    // isolates.
    EXPECT_NEAR(darkestColor(*stamped({"HE", 0, 0.5})) >> 16, 128, 2);
}

TEST_F(WatermarkTest, DrawsNothingWithoutGlyphsOrInACancelledJob) {
    EXPECT_TRUE(inkOf(*stamped({"", 0, 1})).isEmpty());
    EXPECT_TRUE(inkOf(*stamped({"\u0416", 0, 1})).isEmpty());
    setCancelled(true);
    EXPECT_TRUE(inkOf(*stamped({"HE", 0, 1})).isEmpty());
}

TEST_F(WatermarkTest, FailsOnATemplateWithoutText) {
    // Replaces the template written by the constructor, the one that "HE" is stamped from.
    writeTemplate("chn", fillRect(0, 0, 10, 10));
    EXPECT_THAT([&] { stamped({"HE", 0, 1}); }, testing::ThrowsMessage<PdfError>("cannot load page in watermark file"));
}

}  // namespace
}  // namespace lumvex::test
