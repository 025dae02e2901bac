#include "pdf/handles.h"

#include <mupdf/pdf.h>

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

void dropDocument(fz_context* context, fz_document* document) {
    if (pdf_document* pdf = pdf_document_from_fz_document(context, document))
        dropPageMap(context, pdf);
    fz_drop_document(context, document);
}

void dropPageMap(fz_context* context, pdf_document* document) {
    while (document->page_map_nesting > 0)
        pdf_drop_page_tree(context, document);
}

void dropDevice(fz_context* context, fz_device* device) {
    device->close_device = nullptr;
    fz_drop_device(context, device);
}

}  // namespace lumvex
