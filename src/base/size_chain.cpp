/*
 * Keeps caller-owned nodes in ascending order by a linear walk, updating the chain's total and
 * maximum on the way.
 */
#include "base/size_chain.h"

#include <algorithm>

namespace lumvex {

void chainInsertBySize(SizeChain& chain, SizeChainNode& node) {
    chain.largestSize = std::max(chain.largestSize, node.size);
    chain.totalSize += node.size;

    node.prev = nullptr;
    // Into 2, 5, 5 a new 5 goes ahead of both.
    for (node.next = chain.head; node.next && node.next->size < node.size; node.next = node.next->next)
        node.prev = node.next;
    (node.prev ? node.prev->next : chain.head) = &node;
    if (node.next)
        node.next->prev = &node;
}

}  // namespace lumvex
