#include <climits>

#include <gmock/gmock.h>

#include "pdf/text_device.h"
#include "support/cancel_points.h"
#include "support/open_pdf.h"
#include "support/timing.h"

namespace lumvex::test {
namespace {

using testing::Each;

/// A page that draws a form in a font whose descriptor calls it a serif face, a form that names itself `times` times
/// in its resources.
PdfBuilder pageWithFormNamingItself(int times) {
    PdfBuilder builder;
    const std::string font = builder.addObject(
        "<</Type/Font/Subtype/TrueType/BaseFont/Helvetica"
        "/FontDescriptor<</Type/FontDescriptor/FontName/Helvetica/Flags 34>>>>");
    const std::string self = "4 0 R";  // the object after the font
    std::string names;
    for (int i = 0; i < times; ++i)
        names += "/X" + std::to_string(i) + ' ' + self;
    const std::string form = builder.addStream(
        "/Subtype/Form/BBox[0 0 300 200]/Resources<</Font<</F9 " + font + ">>/XObject<<" + names + ">>>>",
        "BT /F9 10 Tf 20 60 Td (c) Tj ET");
    EXPECT_EQ(form, self);
    builder.addPage({.content = "/Fm Do", .resources = "/XObject<</Fm " + form + ">>"});
    return builder;
}

/// The face that the page's first text is shown in, kept by `sheet`.
const fz_font* firstFontOf(const OpenPdf& pdf, fz_text_sheet& sheet) {
    fz_text_page text;
    runPage(pdf.page(), *fz_new_text_device(pdf.context.get(), &sheet, &text), fz_identity);
    return sheet.styles.at(0).font.get();
}

int cancelReadsOf(const PageHandle& page) {
    cancelAfterReadsForTest(INT_MAX);
    const PageFontKinds kinds(page);
    const int reads = INT_MAX - readsBeforeCancelForTest();
    setCancelled(false);
    return reads;
}

TEST(PageFontKinds, ReadsAFormOnceHoweverOftenItIsNamed) {
    const OpenPdf twice(pageWithFormNamingItself(2));
    const OpenPdf nineTimes(pageWithFormNamingItself(9));
    fz_text_sheet sheet;
    const fz_font* font = firstFontOf(nineTimes, sheet);
    const std::optional<FontKind> kind = PageFontKinds(nineTimes.page()).find(font);
    ASSERT_TRUE(kind);
    EXPECT_TRUE(kind->serif);

    // Each dictionary read is a read of the flag, so the reads count the visits.
    EXPECT_GT(cancelReadsOf(twice.page()), 0);
    EXPECT_EQ(cancelReadsOf(nineTimes.page()), cancelReadsOf(twice.page()));

    const auto reading = [](const PageHandle& page) {
        return [&page] {
            for (int again = 0; again < 10; ++again)
                PageFontKinds{page};
        };
    };
    const PageHandle ninePage = nineTimes.page();
    const PageHandle twicePage = twice.page();
    const auto [nineTime, twiceTime] = shortestTimesInTurn(5, reading(ninePage), reading(twicePage));
    EXPECT_LT(nineTime, twiceTime * 10);
}

TEST(PageFontKinds, ReadsNoFurtherAfterACancel) {
    const OpenPdf pdf(pageWithFormNamingItself(2));
    fz_text_sheet sheet;
    const fz_font* font = firstFontOf(pdf, sheet);
    const PageHandle page = pdf.page();
    const auto findsTheFormsFont = [&] { return PageFontKinds(page).find(font).has_value(); };
    ASSERT_TRUE(findsTheFormsFont());
    EXPECT_THAT(resultsOfCancelsBetweenReads(findsTheFormsFont), Each(false));
}

}  // namespace
}  // namespace lumvex::test
