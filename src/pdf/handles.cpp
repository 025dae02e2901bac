#include "pdf/handles.h"

#include "base/memory.h"

namespace lumvex {
namespace {

/// Pictures and transparency groups take tens of megabytes each, afresh on every page.
constexpr fz_alloc_context kAllocator{
    .user = nullptr,
    .malloc = [](void*, size_t size) { return memAllocDense(size); },
    .realloc = [](void*, void* block, size_t size) { return memRealloc(block, size); },
    .free = [](void*, void* block) { memFree(block); },
};

}  // namespace

ContextHandle newContext() {
    constexpr size_t kStoreBytes = 256 << 20;
    return ContextHandle(fz_new_context(&kAllocator, nullptr, kStoreBytes));
}

void dropDevice(fz_context* context, fz_device* device) {
    device->close_device = nullptr;
    fz_drop_device(context, device);
}

}  // namespace lumvex
