#include "layout/cell_fills.h"

#include <algorithm>

#include "base/job_state.h"

namespace lumvex {
namespace {

// A fill that starts outside these bounds is the page's backdrop or lies off the page.
constexpr float kNearestFill = 1;
constexpr float kFurthestFill = 10000;
constexpr uint8_t kOpaqueByte = 255;

bool canShadeCells(const fz_rect& box) {
    return box.x1 >= kNearestFill && box.y0 >= kNearestFill && box.x0 <= kFurthestFill && box.y0 <= kFurthestFill;
}

double areaOf(const fz_rect& box) {
    return std::max(0.0, double{box.x1} - box.x0) * std::max(0.0, double{box.y1} - box.y0);
}

double sharedArea(const fz_rect& a, const fz_rect& b) {
    return areaOf(fz_intersect_rect(a, b));
}

bool boxCoversCell(const CellCandidate& cell, const fz_rect& box) {
    return sharedArea(cell.box, box) > areaOf(cell.box) / 2;
}

/// What a clip hides of a box shades nothing. Nor does a translucent box, which the shading would make opaque, hiding
/// what shows through it.
bool shadesCell(const CellCandidate& cell, const fz_display_node& area) {
    return area.filledBox && toColorByte(area.rgba.alpha) == kOpaqueByte && boxCoversCell(cell, area.visibleRect);
}

/// False for a panel that reaches far beyond the table on it, for a shape in a cell of another colour, and for a shape
/// drawn over the box that shades the cell, which would show through or over that shading.
bool isReplacedByShading(const fz_display_node& area, const std::vector<CellCandidate>& candidates) {
    double replaced = 0;
    for (const CellCandidate& cell : candidates) {
        const bool hidden = cell.fillSeq >= area.seq && boxCoversCell(cell, area.rect);
        if (cell.hasFill && (cell.fill == area.rgba || hidden))
            replaced += sharedArea(cell.box, area.rect);
    }
    return replaced > areaOf(area.rect) / 2;
}

}  // namespace

void assignCellFills(std::vector<CellCandidate>& candidates, std::vector<fz_display_node*> areas) {
    std::erase_if(areas, [](const fz_display_node* area) { return !canShadeCells(area->rect); });

    for (CellCandidate& cell : candidates) {
        if (isCancelled())
            return;
        const auto shade = std::find_if(areas.rbegin(), areas.rend(),
                                        [&](const fz_display_node* area) { return shadesCell(cell, *area); });
        cell.hasFill = shade != areas.rend();
        if (cell.hasFill) {
            cell.fill = (*shade)->rgba;
            cell.fillSeq = (*shade)->seq;
        }
    }
    for (fz_display_node* area : areas) {
        if (!isCancelled() && isReplacedByShading(*area, candidates))
            area->mark = CNodeUse::Table;
    }
}

}  // namespace lumvex
