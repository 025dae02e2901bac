#pragma once

#include "pdf/device.h"

namespace lumvex {

/// The state of a device that hands its drawing calls to a draw device of MuPDF.
struct DrawingState : DeviceState {
    /// The pixmap must outlive the state. Throws `PdfError`.
    DrawingState(fz_context* context, fz_pixmap& pixmap);

    DeviceHandle drawDevice;
};

/// A device that paints everything but filled and stroked text; those two slots are left empty, and text reaches the
/// picture only through `paint_text`. Throws `PdfError`.
DeviceHandle newDrawingDevice(fz_context* context, std::unique_ptr<DrawingState> state);

/// A draw device that also serves `draw_text_in_box`. The pixmap must outlive it. Throws `PdfError`.
DeviceHandle fz_new_extended_draw_device(fz_context* context, fz_pixmap& pixmap);

}  // namespace lumvex
