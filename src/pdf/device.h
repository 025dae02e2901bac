#pragma once

#include <memory>

#include "pdf/handles.h"

namespace lumvex {

/// What one of our devices knows and does. Its member functions become slots through `kSlot`.
class DeviceState {
public:
    DeviceState() = default;
    DeviceState(const DeviceState&) = delete;
    DeviceState& operator=(const DeviceState&) = delete;
    virtual ~DeviceState() = default;
};

/// MuPDF's device record with two more slots.
struct fz_extended_device : fz_device {
    /// Finishes pending output. The device stays usable.
    void (*flush)(fz_context*, fz_device*);
    /// Lays the first span of the text out on one line in `layout`, and draws that scaled to the smaller side of
    /// `target`, turned by `angle` degrees and centred. Both boxes start at (0, 0). May move the text's items.
    void (*draw_text_in_box)(fz_context*, fz_device*, fz_text*, fz_matrix ctm, fz_colorspace*, const float* color,
                             float alpha, fz_irect target, fz_irect layout, double angle);
    /// Paints text as a picture, also on a device that reads text rather than drawing it: stroked with `stroke`, else
    /// filled.
    void (*paint_text)(fz_context*, fz_device*, const fz_text*, const fz_stroke_state* stroke, fz_matrix ctm,
                       fz_colorspace*, const float* color, float alpha, fz_color_params);
    DeviceState* user;  ///< owned by the device
};

/// A device whose slots are all empty. Throws `PdfError`.
DeviceHandle fz_new_device(fz_context* context, std::unique_ptr<DeviceState> user);

/// The extended record of a device from `fz_new_device`; null for any other device and for null.
fz_extended_device* asExtended(fz_device* device);

/// Calls the device's `flush` slot, if it has one. Throws `PdfError`.
void fz_flush_device(fz_context* context, fz_device* device);

/// Calls the device's `draw_text_in_box` slot, if it has one. Throws `PdfError`.
void fz_draw_text_in_box(fz_context* context, fz_device* device, fz_text* text, fz_matrix ctm,
                         fz_colorspace* colorspace, const float* color, float alpha, fz_irect target, fz_irect layout,
                         double angle);

/// Calls the device's `paint_text` slot, or without one fills or strokes the text on it. Throws `PdfError`.
void fz_paint_text(fz_context* context, fz_device* device, const fz_text* text, const fz_stroke_state* stroke,
                   fz_matrix ctm, fz_colorspace* colorspace, const float* color, float alpha, fz_color_params params);

template <typename State>
State& stateOf(fz_device* device) {
    return static_cast<State&>(*static_cast<fz_extended_device*>(device)->user);
}

namespace detail {

template <auto method>
struct Slot;

template <typename State, typename Result, typename... Arguments, Result (State::*method)(Arguments...)>
struct Slot<method> {
    static Result call(fz_context* context, fz_device* device, Arguments... arguments) {
        return guardCallback(context, [&] { return (stateOf<State>(device).*method)(arguments...); });
    }
};

}  // namespace detail

/// The slot that calls a member function of the device's state, which may throw:
///
///     device->fill_path = kSlot<&Recorder::fillPath>;
template <auto method>
constexpr auto kSlot = detail::Slot<method>::call;

}  // namespace lumvex
