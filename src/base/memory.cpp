#include "base/memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <sys/mman.h>

namespace lumvex {

void* memAlloc(std::size_t size) {
    return std::malloc(size);
}

void* memCalloc(std::size_t count, std::size_t size) {
    return std::calloc(count, size);
}

void* memAllocZeroed(std::size_t count, std::size_t size) {
    constexpr std::size_t kUnit = 8;
    if (size != 0 && count > (std::numeric_limits<std::size_t>::max() - kUnit) / size)
        return nullptr;
    return std::calloc((count * size + kUnit - 1) / kUnit, kUnit);
}

void* memRealloc(void* block, std::size_t size) {
    return std::realloc(block, size);
}

void memFree(void* block) {
    std::free(block);
}

void* memAllocDense(std::size_t size) {
    void* block = nullptr;
    if (size < kHugePageBytes || posix_memalign(&block, kHugePageBytes, size) != 0)
        return memAlloc(size);
    madvise(block, size - size % kHugePageBytes, MADV_HUGEPAGE);
    return block;
}

void memMove(void* destination, const void* source, std::size_t size) {
    if (size != 0)
        std::memmove(destination, source, size);
}

void zeroEightBytes(std::span<char, 8> bytes) {
    std::ranges::fill(bytes, '\0');
}

void copyIntByteTable(IntByteTable& destination, const IntByteTable& source) {
    destination = source;
}

void onOutOfMemory() {}

}  // namespace lumvex
