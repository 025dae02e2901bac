/*
 * Creates MuPDF devices that own a C++ state object, and calls the slots added to them. The
 * address of dropState in drop_device marks such a device: asExtended compares it before it casts,
 * so any other device gets the plain MuPDF call or none.
 */
#include "pdf/device.h"

namespace lumvex {
namespace {

void dropState(fz_context*, fz_device* device) {
    // Deletes only the state; MuPDF frees the device record itself after this callback.
    std::default_delete<DeviceState>()(static_cast<fz_extended_device*>(device)->user);
}

}  // namespace

DeviceHandle fz_new_device(fz_context* context, std::unique_ptr<DeviceState> user) {
    auto device = DeviceHandle::from(context, fz_new_device_of_size, int{sizeof(fz_extended_device)});
    // Has to come before the next line, where asExtended would return null for a device without
    // this mark.
    device->drop_device = dropState;
    // Ownership passes only after the allocation that may throw; until then the unique_ptr still
    // deletes the state.
    asExtended(device.get())->user = user.release();
    return device;
}

fz_extended_device* asExtended(fz_device* device) {
    return device && device->drop_device == dropState ? static_cast<fz_extended_device*>(device) : nullptr;
}

void fz_flush_device(fz_context* context, fz_device* device) {
    if (const fz_extended_device* extended = asExtended(device); extended && extended->flush)
        callPdf(context, extended->flush, device);
}

void fz_draw_text_in_box(fz_context* context, fz_device* device, fz_text* text, fz_matrix ctm,
                         fz_colorspace* colorspace, const float* color, float alpha, fz_irect target, fz_irect layout,
                         double angle) {
    if (const fz_extended_device* extended = asExtended(device); extended && extended->draw_text_in_box)
        callPdf(context, extended->draw_text_in_box, device, text, ctm, colorspace, color, alpha, target, layout,
                angle);
}

void fz_paint_text(fz_context* context, fz_device* device, const fz_text* text, const fz_stroke_state* stroke,
                   fz_matrix ctm, fz_colorspace* colorspace, const float* color, float alpha, fz_color_params params) {
    // The slot takes filled and stroked text alike; only without it does the stroke choose between
    // MuPDF's two calls.
    if (const fz_extended_device* extended = asExtended(device); extended && extended->paint_text)
        callPdf(context, extended->paint_text, device, text, stroke, ctm, colorspace, color, alpha, params);
    else if (stroke)
        callPdf(context, fz_stroke_text, device, text, stroke, ctm, colorspace, color, alpha, params);
    else
        callPdf(context, fz_fill_text, device, text, ctm, colorspace, color, alpha, params);
}

}  // namespace lumvex
