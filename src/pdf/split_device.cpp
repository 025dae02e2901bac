/*
 * Builds one device out of two: a drawing device whose slots for filled and stroked text pass to a
 * text device held in the same state, which also shares in flush and close.
 */
#include "pdf/split_device.h"

#include "pdf/draw_device.h"
#include "pdf/text_device.h"

namespace lumvex {
namespace {

struct fz_split_device : DrawingState {
    fz_split_device(fz_context* context, fz_text_sheet* sheet, fz_text_page* page, fz_pixmap& pixmap)
        : DrawingState(context, pixmap), textDevice(fz_new_text_device(context, sheet, page)) {}

    // Only the text device is flushed, as it holds its last line back until then.
    void flush() { fz_flush_device(textDevice.context(), textDevice.get()); }

    void close() {
        callPdf(textDevice.context(), fz_close_device, textDevice.get());
        callPdf(drawDevice.context(), fz_close_device, drawDevice.get());
    }

    DeviceHandle textDevice;
};

template <auto dispatcher, typename... Arguments>
void toTextDevice(fz_context* context, fz_device* device, Arguments... arguments) {
    dispatcher(context, stateOf<fz_split_device>(device).textDevice.get(), arguments...);
}

}  // namespace

DeviceHandle fz_new_split_device(fz_context* context, fz_text_sheet* sheet, fz_text_page* page, fz_pixmap& pixmap) {
    DeviceHandle device = newDrawingDevice(context, std::make_unique<fz_split_device>(context, sheet, page, pixmap));
    // Set on the finished drawing device, so slots not named below keep what `newDrawingDevice`
    // gave them.
    device->fill_text = toTextDevice<fz_fill_text>;
    device->stroke_text = toTextDevice<fz_stroke_text>;
    device->close_device = kSlot<&fz_split_device::close>;
    asExtended(device.get())->flush = kSlot<&fz_split_device::flush>;
    return device;
}

}  // namespace lumvex
