/*
 * Wraps a MuPDF draw device in a device whose slots pass their calls on to it, so that extra text
 * calls can paint into the same pixmap. The wrapped device lives in the `DrawingState` that the
 * outer device takes over, and the callbacks fetch it from there. `newDrawingDevice` fills the
 * shared slots, and `fz_new_extended_draw_device` adds those for filled and stroked text and for
 * text in a box.
 */
#include "pdf/draw_device.h"

#include "pdf/text_in_box.h"

namespace lumvex {
namespace {

fz_device* drawDeviceOf(fz_device* device) {
    return stateOf<DrawingState>(device).drawDevice.get();
}

/// Holds nothing that needs a destructor, so the draw device's errors may jump through it.
template <auto dispatcher, typename Result, typename... Arguments>
Result toDrawDevice(fz_context* context, fz_device* device, Arguments... arguments) {
    // `Result` and `Arguments` are deduced from the type of the slot being assigned, so one
    // template serves calls of different shapes.
    return dispatcher(context, drawDeviceOf(device), arguments...);
}

template <typename... Arguments>
void drawTextInBox(fz_context* context, fz_device* device, Arguments... arguments) {
    // The guard turns a C++ exception into a MuPDF error, since one must not unwind through
    // MuPDF's C frames.
    guardCallback(context, [&] { fz_draw_device_text_in_box(context, drawDeviceOf(device), arguments...); });
}

/// Holds nothing that needs a destructor, like `toDrawDevice`.
void paintText(fz_context* context, fz_device* device, const fz_text* text, const fz_stroke_state* stroke,
               fz_matrix ctm, fz_colorspace* colorspace, const float* color, float alpha, fz_color_params params) {
    // A null `stroke` selects filling.
    if (stroke)
        fz_stroke_text(context, drawDeviceOf(device), text, stroke, ctm, colorspace, color, alpha, params);
    else
        fz_fill_text(context, drawDeviceOf(device), text, ctm, colorspace, color, alpha, params);
}

}  // namespace

// With the identity here, the matrix of each call must itself map to the pixmap's pixels.
DrawingState::DrawingState(fz_context* context, fz_pixmap& pixmap)
    : drawDevice(DeviceHandle::from(context, fz_new_draw_device, fz_identity, &pixmap)) {}

DeviceHandle newDrawingDevice(fz_context* context, std::unique_ptr<DrawingState> state) {
    DeviceHandle device = fz_new_device(context, std::move(state));
    device->close_device = toDrawDevice<fz_close_device>;
    device->fill_path = toDrawDevice<fz_fill_path>;
    device->stroke_path = toDrawDevice<fz_stroke_path>;
    device->clip_path = toDrawDevice<fz_clip_path>;
    device->clip_stroke_path = toDrawDevice<fz_clip_stroke_path>;
    device->clip_text = toDrawDevice<fz_clip_text>;
    device->clip_stroke_text = toDrawDevice<fz_clip_stroke_text>;
    device->fill_shade = toDrawDevice<fz_fill_shade>;
    device->fill_image = toDrawDevice<fz_fill_image>;
    device->fill_image_mask = toDrawDevice<fz_fill_image_mask>;
    device->clip_image_mask = toDrawDevice<fz_clip_image_mask>;
    device->pop_clip = toDrawDevice<fz_pop_clip>;
    device->begin_mask = toDrawDevice<fz_begin_mask>;
    device->end_mask = toDrawDevice<fz_end_mask>;
    device->begin_group = toDrawDevice<fz_begin_group>;
    device->end_group = toDrawDevice<fz_end_group>;
    // The variant with an id fits the slot, which passes one and returns an int that tells the
    // caller whether the tile's contents can be skipped.
    device->begin_tile = toDrawDevice<fz_begin_tile_id>;
    device->end_tile = toDrawDevice<fz_end_tile>;
    device->set_default_colorspaces = toDrawDevice<fz_set_default_colorspaces>;
    asExtended(device.get())->paint_text = paintText;
    return device;
}

DeviceHandle fz_new_extended_draw_device(fz_context* context, fz_pixmap& pixmap) {
    DeviceHandle device = newDrawingDevice(context, std::make_unique<DrawingState>(context, pixmap));
    device->fill_text = toDrawDevice<fz_fill_text>;
    device->stroke_text = toDrawDevice<fz_stroke_text>;
    asExtended(device.get())->draw_text_in_box = drawTextInBox;
    return device;
}

}  // namespace lumvex
