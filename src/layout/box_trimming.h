#pragma once

#include <optional>

#include "layout/xy_cut.h"

namespace lumvex {

/// The part of `box` on one side of `obstacle` that holds `content`; `box` itself when the obstacle is not in its way.
/// Nothing when no such part holds the content.
std::optional<PixelBox> trimBox(const PixelBox& content, const PixelBox& box, const PixelBox& obstacle);

/// What is left of `box` above, left of, right of and below `inner`, in that order, without the empty ones.
Boxes frameBands(const PixelBox& box, const PixelBox& inner);

/// Reconciles `cutBoxes`, which were cut around `lines` alone, with the ruled `cells` of the same block.
///
/// A cut box gives way to the cell that holds its line and is trimmed against the other cells; then each cell is cut by
/// its own lines and inner cells. The boxes that result do not overlap, and `known` gains all their edges.
Boxes trimCellBoxes(const Boxes& cutBoxes, const Boxes& lines, const Boxes& cells, Boundaries& known);

}  // namespace lumvex
