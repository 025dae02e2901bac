#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "pdf/handles.h"

namespace lumvex {

constexpr float kThickestRule = 5;  // in points; a fill that is larger both ways is a box

/// An axis-parallel rectangle of a fill, and the way its corners go round.
struct WoundRectangle {
    fz_rect box = fz_empty_rect;
    int turn = 0;  ///< the sign of its area as its corners go round: rectangles of one sign wind the same way
};

/// The indexes, in order, of the `rectangles` that lie within no other one winding the same way: under the non-zero
/// rule such a rectangle paints ink that is there already. Of two equal rectangles the first stays. Corners closer than
/// `tolerance` points share a side.
///
/// Nothing when the fill has a hole: where two rectangles that wind apart, or fill under the even-odd rule, overlap in
/// part or lie one within the other. A lying rule that crosses an upright one (each at most `kThickestRule` thick)
/// overlaps it by no more than their thickness and leaves only a dot unpainted, which is no hole of a ruled grid.
///
/// The work grows as N log² N with the number of rectangles, however they lie, overlap or coincide.
std::optional<std::vector<std::size_t>> outerRectangles(const std::vector<WoundRectangle>& rectangles, bool evenOdd,
                                                        float tolerance);

/// A seam for tests, which compare the work of two layouts: the steps that `outerRectangles` has taken on this thread
/// so far (entries of its search trees visited, and rectangles merged).
std::size_t nestingStepsForTest();

}  // namespace lumvex
