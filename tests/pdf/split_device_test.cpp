/*
 * Runs pages through a device that gathers text in a text page and paints on a pixmap, and checks
 * which of the two each piece of content reaches. The pixmap starts out white, so the bounds of
 * its ink show what was painted.
 */
#include <gtest/gtest.h>

#include "pdf/device.h"
#include "pdf/pixmap.h"
#include "pdf/replay.h"
#include "pdf/split_device.h"
#include "support/open_pdf.h"

namespace lumvex::test {
namespace {

constexpr fz_irect kPage = {0, 0, 300, 200};

TEST(SplitDevice, SendsVisibleTextToThePageAndTheRestToThePixmap) {
    const OpenPdf pdf(PdfPage{.content = showText(100, 100, "seen") + fillRect(10, 10, 20, 30) + "3 Tr " +
                                         showText(100, 50, "invisible")});
    fz_context* context = pdf.context.get();
    const fz_marked_display_list list = recordPage(pdf.page());
    const PixmapHandle pixmap = newWhitePixmap(context, kPage);
    fz_text_sheet sheet;
    fz_text_page page;
    const DeviceHandle device = fz_new_split_device(context, &sheet, &page, *pixmap);

    fz_run_marked_display_list(context, list, *device, fz_identity, kPage, nullptr, ReplayMode::Everything);
    // Replay alone leaves the page empty; the text arrives with the flush. The second flush must
    // not add it again.
    EXPECT_TRUE(page.blocks.empty());
    fz_flush_device(context, device.get());
    fz_flush_device(context, device.get());

    ASSERT_EQ(page.blocks.size(), 1);
    ASSERT_EQ(page.blocks[0].lines.size(), 1);
    EXPECT_EQ(page.blocks[0].lines[0].spans[0].chars.size(), 4);
    // PDF counts y upwards and the pixmap downwards: a rectangle from y 10 to 40 on a page 200
    // high starts at row 160.
    EXPECT_EQ(inkOf(*pixmap), QRect(10, 160, 20, 30));
}

TEST(SplitDevice, LetsTextClipWhatIsPaintedThroughIt) {
    // Mode 7 only adds the letter to the clip, so the fill of the whole page leaves ink inside the
    // letter alone.
    const OpenPdf pdf(PdfPage{.content = showText(200, 20, "dropped") + "q 7 Tr " + showText(20, 50, "I", 100) +
                                         fillRect(0, 0, 300, 200) + "Q"});
    const PixmapHandle pixmap = newWhitePixmap(pdf.context.get(), kPage);
    runPage(pdf.page(), *fz_new_split_device(pdf.context.get(), nullptr, nullptr, *pixmap), fz_identity);

    const QRect letter = inkOf(*pixmap);
    EXPECT_NEAR(letter.width(), 10, 3);
    EXPECT_NEAR(letter.height(), 73, 3);
}

}  // namespace
}  // namespace lumvex::test
