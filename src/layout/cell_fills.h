#pragma once

#include <vector>

#include "layout/cell_search.h"

namespace lumvex {

/// Shades each candidate with the first filled box among `areas` that covers most of it. Every area that covers most of
/// a shaded cell, or lies mostly in one, is marked as table.
void assignCellFills(std::vector<CellCandidate>& candidates, std::vector<fz_display_node*> areas);

}  // namespace lumvex
