#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace lumvex {

/// The C library's allocator, so that a block can be released with `memFree` wherever it ends up. Each call gives null
/// when memory runs out; none throws.
void* memAlloc(std::size_t size);
void* memCalloc(std::size_t count, std::size_t size);
/// Zeroed memory for `count` elements, rounded up to a multiple of 8 bytes.
void* memAllocZeroed(std::size_t count, std::size_t size);
/// On failure `block` stays valid.
void* memRealloc(void* block, std::size_t size);
void memFree(void* block);

constexpr std::size_t kHugePageBytes = 2 << 20;

/// `memAlloc` for a block that may be large and will be written all over. As far as it fills huge pages it is given
/// those, which cost a tenth as much to touch for the first time.
void* memAllocDense(std::size_t size);

/// Copies between ranges that may overlap. With a size of 0 the pointers may be null.
void memMove(void* destination, const void* source, std::size_t size);

void zeroEightBytes(std::span<char, 8> bytes);

/// Ten numbers and a byte for each.
struct IntByteTable {
    static constexpr std::size_t kSize = 10;

    std::array<int, kSize> ints{};
    std::array<std::uint8_t, kSize> bytes{};
};

void copyIntByteTable(IntByteTable& destination, const IntByteTable& source);

/// Called by a container just before it reports a failed allocation. A place for a breakpoint.
void onOutOfMemory();

struct MemFree {
    void operator()(void* block) const { memFree(block); }
};

/// Owns a block from `memAlloc`.
template <typename T>
using MemBlock = std::unique_ptr<T[], MemFree>;

/// Gives `block` room for `count` elements and keeps its contents. On failure it is left as it was.
template <typename T>
bool resizeBlock(MemBlock<T>& block, std::size_t count) {
    T* const old = block.release();
    T* const resized = static_cast<T*>(memRealloc(old, count * sizeof(T)));
    block.reset(resized ? resized : old);
    if (!resized)
        onOutOfMemory();
    return resized != nullptr;
}

}  // namespace lumvex
