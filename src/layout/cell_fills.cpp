#include "layout/cell_fills.h"

#include <algorithm>

#include "base/job_state.h"

namespace lumvex {
namespace {

// A fill that starts outside these bounds is the page's backdrop or lies off the page.
constexpr float kNearestFill = 1;
constexpr float kFurthestFill = 10000;

bool canShadeCells(const fz_rect& box) {
    return box.x1 >= kNearestFill && box.y0 >= kNearestFill && box.x0 <= kFurthestFill && box.y0 <= kFurthestFill;
}

double areaOf(const fz_rect& box) {
    return std::max(0.0, double{box.x1} - box.x0) * std::max(0.0, double{box.y1} - box.y0);
}

bool coversMostOf(const fz_rect& cover, const fz_rect& box) {
    return areaOf(fz_intersect_rect(cover, box)) > areaOf(box) / 2;
}

}  // namespace

void assignCellFills(std::vector<CellCandidate>& candidates, std::vector<fz_display_node*> areas) {
    std::erase_if(areas, [](const fz_display_node* area) { return !canShadeCells(area->rect); });

    for (CellCandidate& cell : candidates) {
        if (isCancelled())
            return;
        const auto shade = std::ranges::find_if(
            areas, [&](const fz_display_node* area) { return area->filledBox && coversMostOf(area->rect, cell.box); });
        cell.hasFill = shade != areas.end();
        if (cell.hasFill)
            cell.fill = (*shade)->rgba;
    }

    for (fz_display_node* area : areas) {
        if (isCancelled())
            return;
        const auto shades = [&](const CellCandidate& cell) {
            return cell.hasFill && (coversMostOf(area->rect, cell.box) || coversMostOf(cell.box, area->rect));
        };
        if (std::ranges::any_of(candidates, shades))
            area->mark = CNodeUse::Table;
    }
}

}  // namespace lumvex
