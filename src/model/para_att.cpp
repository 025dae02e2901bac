/*
 * Keeps a paragraph's tab stops in a fixed array, sorted by position, where position 0 marks an
 * empty slot. Insertion and removal shift the stops behind the slot, so the used slots stay in
 * front and the lookups can rely on their order.
 */
#include "model/para_att.h"

#include <algorithm>

#include "base/pool.h"

namespace lumvex {
namespace {

constexpr int kStepBeyondLimit = 10;

bool isKnown(TabKind kind) {
    return kind >= TabKind::Left && kind <= TabKind::Justified;
}

}  // namespace

int CParaAtt::getTabCount() const {
    return static_cast<int>(std::ranges::find(tabs, 0, &TabStop::position) - tabs.begin());
}

TabKind CParaAtt::getTabKindAt(int position) const {
    const auto stop = std::ranges::find(tabs, position, &TabStop::position);
    return stop == tabs.end() ? TabKind::Left : stop->kind;
}

int CParaAtt::insertTab(int position, int value, TabKind kind) {
    // `position` must be above 0, or the new stop would read as an empty slot. With stops at 100
    // and 300, a stop at 200 takes slot 1 and moves 300 to slot 2; an empty slot or an equal
    // position is overwritten without a shift.
    const auto slot = std::ranges::find_if(
        tabs, [&](const TabStop& stop) { return stop.position <= 0 || stop.position >= position; });
    if (slot == tabs.end())
        return -1;
    if (slot->position > 0 && slot->position != position)
        std::shift_right(slot, tabs.end(), 1);
    *slot = {position, value, isKnown(kind) ? kind : TabKind::Left};
    return static_cast<int>(slot - tabs.begin());
}

bool CParaAtt::removeTab(int slot) {
    if (slot < 0 || slot >= kMaxTabs)
        return false;
    std::shift_left(tabs.begin() + slot, tabs.end(), 1);
    tabs.back() = {};
    return true;
}

int CParaAtt::nextTabPosition(int x, int limit) const {
    if (x >= limit)
        return limit + kStepBeyondLimit;
    for (const TabStop& stop : tabs) {
        // With a stop at 300, `x` at 250 and the limit at 280, the result is 280.
        if (stop.position != 0 && stop.position > x)
            return std::min(stop.position, limit);
    }
    return 0;
}

int CParaAtt::tabValueAfter(int x) const {
    const auto stop =
        std::ranges::find_if(tabs, [&](const TabStop& tab) { return tab.position == 0 || tab.position > x; });
    return stop == tabs.end() || stop->position == 0 ? 0 : stop->value;
}

// Covers only some of the fields; records that differ elsewhere collide and are told apart by
// equality.
uint qHash(const CParaAtt& attributes) {
    return hashFields(attributes.lineSpacingRule, attributes.lineSpacing, attributes.alignment, attributes.leftIndent,
                      attributes.spaceBefore, attributes.spaceAfter);
}

}  // namespace lumvex
