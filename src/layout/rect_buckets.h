#pragma once

#include <vector>

#include "pdf/handles.h"

namespace lumvex {

/// Numbered boxes filed under the cells of a uniform grid, so that the boxes that may touch a given one are found
/// among a few instead of among all.
///
/// Two boxes touch when neither lies wholly to one side of the other, edges included. Boxes that touch share a cell,
/// also when one of them is turned inside out along an axis (its x0 beyond its x1, as in an empty rectangle): such a
/// box touches only what spans it there, and is filed under one cell of that axis. A box with a NaN touches nothing and
/// is filed nowhere. What lies beyond the grid's area is filed under its outermost cells.
class RectBuckets {
public:
    /// About `count` cells over `area`, and no more than a few hundred thousand.
    RectBuckets(const fz_rect& area, size_t count);

    /// Files `id`, which counts from 0, under the cells of `box` that do not hold it yet. A box that grows again and
    /// again is filed under each cell once.
    void file(int id, const fz_rect& box);

    /// Calls `keep(id)` for each id filed under a cell of `box`: those of every box that touches it, and others too, an
    /// id as often as it shares a cell. An id for which `keep` returns false leaves that cell.
    template <typename Keep>
    void sift(const fz_rect& box, Keep keep) {
        const Span span = spanOf(box);
        for (int y = span.y0; y <= span.y1; ++y) {
            for (int x = span.x0; x <= span.x1; ++x) {
                std::vector<int>& cell = cells_[static_cast<size_t>(y) * columns_ + x];
                countSifted(cell.size() + 1);
                std::erase_if(cell, [&](int id) { return !keep(id); });
            }
        }
    }

private:
    static void countSifted(size_t steps);

    /// Columns and rows, both ends included; empty when x0 > x1.
    struct Span {
        int x0 = 0;
        int y0 = 0;
        int x1 = -1;
        int y1 = -1;

        bool operator==(const Span&) const = default;
    };

    Span spanOf(const fz_rect& box) const;
    void fileUnder(int id, const Span& cells, const Span& except);

    fz_rect area_;
    double width_ = 0;  ///< of the area, or 0 when it cannot be cut
    double height_ = 0;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<int>> cells_;
    std::vector<Span> filed_;  ///< by id
};

/// A seam for tests, which compare the work of two searches: the cells and ids that `RectBuckets::sift` has met on this
/// thread so far.
size_t siftStepsForTest();

}  // namespace lumvex
