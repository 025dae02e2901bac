/*
 * Checks both directions of the border between MuPDF's error handling and C++ exceptions. An error
 * raised inside MuPDF reaches the caller as a PdfError, and so does an exception that a device
 * method throws while MuPDF interprets a page, with its message kept.
 */
#include <gmock/gmock.h>

#include "pdf/device.h"
#include "support/open_pdf.h"

namespace lumvex::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ErrorBorder, TurnsAnErrorOfMuPdfIntoAnExceptionAndLeavesTheContextUsable) {
    const OpenPdf pdf(PdfPage{});
    testing::internal::CaptureStderr();
    for (int i = 0; i < 300; ++i)  // more than MuPDF's stack of traps holds
        ASSERT_THAT([&] { pdf.page(2); }, ThrowsMessage<PdfError>(HasSubstr("not found")));
    // The percent sign shows that the message is passed on as data: used as a format string, it
    // would not come out unchanged.
    EXPECT_THAT([] { raiseError("100%s ours"); }, ThrowsMessage<PdfError>("100%s ours"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::EndsWith("error: 100%s ours\n"));
    EXPECT_EQ(countPages(pdf.document), 1);
}

struct FailingState : DeviceState {
    void fillPath(const fz_path*, int, fz_matrix, fz_colorspace*, const float*, float, fz_color_params) {
        // A second owner that only unwinding gives up. If the exception skipped this frame, the
        // weak pointer would not expire after the device is gone.
        const std::shared_ptr<int> held = resource;
        throw std::runtime_error("out of ink");
    }
    std::shared_ptr<int> resource = std::make_shared<int>();
};

TEST(ErrorBorder, CarriesAnExceptionOfADeviceThroughMuPdfAfterUnwinding) {
    const OpenPdf pdf(PdfPage{.content = fillRect(0, 0, 10, 10)});
    std::weak_ptr<int> resource;
    {
        const DeviceHandle device = fz_new_device(pdf.context.get(), std::make_unique<FailingState>());
        resource = stateOf<FailingState>(device.get()).resource;
        device->fill_path = kSlot<&FailingState::fillPath>;
        EXPECT_THAT([&] { runPage(pdf.page(), *device, fz_identity); }, ThrowsMessage<PdfError>("out of ink"));
    }
    EXPECT_TRUE(resource.expired());
}

}  // namespace
}  // namespace lumvex::test
