#include "base/east_asian.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace lumvex {
namespace {

/// The blocks, in ascending order. Left out within them: U+303F, a space half an em wide; U+3040 and U+FF00, which
/// name no character; and the hexagrams U+4DC0 to U+4DFF, symbols that faces set narrower than an em.
constexpr std::pair<char16_t, char16_t> kWideBlocks[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF},
    {0xAC00, 0xD7A3}, {0xD800, 0xDBFF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF01, 0xFF60}, {0xFFE0, 0xFFE6},
};

}  // namespace

bool isEastAsianWide(char16_t unit) {
    const auto* block = std::ranges::find_if(kWideBlocks, [unit](const auto& b) { return unit <= b.second; });
    return block != std::end(kWideBlocks) && block->first <= unit;
}

}  // namespace lumvex
