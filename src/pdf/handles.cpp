#include "pdf/handles.h"

namespace lumvex {

ContextHandle newContext() {
    constexpr size_t kStoreBytes = 256 << 20;
    return ContextHandle(fz_new_context(nullptr, nullptr, kStoreBytes));
}

void dropDevice(fz_context* context, fz_device* device) {
    device->close_device = nullptr;
    fz_drop_device(context, device);
}

}  // namespace lumvex
