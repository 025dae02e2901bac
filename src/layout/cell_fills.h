#pragma once

#include <vector>

#include "layout/cell_search.h"

namespace lumvex {

/// Shades each candidate with the topmost filled box among `areas`, which are in drawing order, that covers most of it.
/// An area is marked as table when the cells' shading replaces most of it.
void assignCellFills(std::vector<CellCandidate>& candidates, std::vector<fz_display_node*> areas);

}  // namespace lumvex
