#pragma once

#include <cstdint>

namespace lumvex {

struct SizeChainNode {
    std::uint32_t size = 0;
    SizeChainNode* prev = nullptr;
    SizeChainNode* next = nullptr;
};

/// Nodes linked from the smallest to the largest. The chain does not own them.
struct SizeChain {
    SizeChainNode* head = nullptr;
    std::uint32_t largestSize = 0;
    std::uint64_t totalSize = 0;
};

/// Links `node` in before the first node that is not smaller.
void chainInsertBySize(SizeChain& chain, SizeChainNode& node);

}  // namespace lumvex
