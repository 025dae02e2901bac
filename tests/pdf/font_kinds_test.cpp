#include <gmock/gmock.h>

#include "pdf/text_device.h"
#include "support/open_pdf.h"

namespace lumvex::test {
namespace {

constexpr std::string_view kSerifFont =
    "<</Type/Font/Subtype/TrueType/BaseFont/Helvetica"
    "/FontDescriptor<</Type/FontDescriptor/FontName/Helvetica/Flags 34>>>>";

/// A page that draws a form in a font whose descriptor calls it a serif face, a form that names itself `times` times
/// in its resources.
PdfBuilder pageWithFormNamingItself(int times) {
    PdfBuilder builder;
    const std::string font = builder.addObject(std::string(kSerifFont));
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

/// Shows the text of a page to a text device while the kinds of its fonts are heard of, as the extraction of a page
/// does, and gives the number of fonts loaded meanwhile.
struct ReadPage {
    explicit ReadPage(const PageHandle& page) {
        const long before = fontLoadsForTest();
        {
            const PageFontKinds::Listening listening(sheet.fontKinds);
            runPage(page, *fz_new_text_device(page.context(), &sheet, &text), fz_identity);
        }
        fontLoads = fontLoadsForTest() - before;
    }

    /// The kind of the face that the page's first text is shown in.
    std::optional<FontKind> firstKind() const { return sheet.fontKinds.find(sheet.styles.at(0).font.get()); }

    fz_text_sheet sheet;
    fz_text_page text;
    long fontLoads = 0;
};

TEST(PageFontKinds, ReadsTheKindOfAFormsFontOnceHoweverOftenTheFormIsNamed) {
    for (const int times : {2, 9}) {
        const OpenPdf pdf(pageWithFormNamingItself(times));
        const ReadPage read(pdf.page());
        const std::optional<FontKind> kind = read.firstKind();
        ASSERT_TRUE(kind) << times;
        EXPECT_TRUE(kind->serif) << times;
        EXPECT_EQ(read.fontLoads, 1) << times;
    }
}

TEST(PageFontKinds, LoadsNoFontThatTheTextDoesNotUse) {
    // One page whose resources name fifty fonts besides the one it shows its text in, and twenty pages whose resources
    // name the same thirty fonts, each page showing its text in another one.
    PdfBuilder unused;
    std::string fifty;
    for (int i = 0; i < 50; ++i)
        fifty += "/U" + std::to_string(i) + ' ' + unused.addObject(std::string(kSerifFont));
    unused.addPage({.content = showText(20, 100, "used", 12, "U7"), .fonts = fifty});

    PdfBuilder shared;
    std::string thirty;
    for (int i = 0; i < 30; ++i)
        thirty += "/S" + std::to_string(i) + ' ' + shared.addObject(std::string(kSerifFont));
    for (int page = 0; page < 20; ++page) {
        std::string font = "S";
        font += std::to_string(page);
        shared.addPage({.content = showText(20, 100, "shared", 12, font), .fonts = thirty});
    }

    const struct {
        const char* document;
        const PdfBuilder& builder;
        int pages;
    } cases[] = {{"fifty unused fonts", unused, 1}, {"thirty fonts shared by twenty pages", shared, 20}};
    for (const auto& [document, builder, pages] : cases) {
        const OpenPdf pdf(builder);
        for (int number = 1; number <= pages; ++number) {
            const ReadPage read(pdf.page(number));
            EXPECT_EQ(read.fontLoads, 1) << document << ", page " << number;
            const std::optional<FontKind> kind = read.firstKind();
            EXPECT_TRUE(kind && kind->serif) << document << ", page " << number;
        }
    }
}

TEST(PageFontKinds, LeavesOutAFontThatHasNoDescriptor) {
    const OpenPdf pdf(PdfPage{.content = showText(20, 100, "plain")});
    const ReadPage read(pdf.page());
    EXPECT_EQ(read.fontLoads, 1);
    EXPECT_FALSE(read.firstKind());
}

}  // namespace
}  // namespace lumvex::test
