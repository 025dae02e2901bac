/*
 * Maps each box to a run of columns and rows and files its id in those cells, which lie row by row
 * in one vector. Filing and searching both go through `spanOf`, whose mapping never decreases
 * along an axis, so boxes that touch meet in a cell.
 */
#include "layout/rect_buckets.h"

#include <algorithm>
#include <cmath>

namespace lumvex {
namespace {

constexpr double kMaxCells = 1 << 18;

thread_local size_t siftSteps = 0;

/// Non-decreasing in `at`, so that boxes that overlap along the axis share a cell of it.
int cellAlong(float at, float start, double length, int count) {
    // An axis of length 0 has one cell, so it never reaches the division.
    if (count == 1)
        return 0;
    const double cell = std::floor((double{at} - start) / length * count);
    // Clamped before the cast, as an infinite or huge coordinate would not fit an int.
    return static_cast<int>(std::clamp(cell, 0.0, count - 1.0));
}

/// The length of a side that can be cut, or 0.
double usableLength(float from, float to) {
    const double length = double{to} - from;
    return std::isfinite(length) && length > 0 ? length : 0;
}

}  // namespace

RectBuckets::RectBuckets(const fz_rect& area, size_t count)
    : area_(area), width_(usableLength(area.x0, area.x1)), height_(usableLength(area.y0, area.y1)) {
    const double cells = std::clamp(static_cast<double>(count), 1.0, kMaxCells);
    if (width_ > 0 && height_ > 0) {
        // Cells come out roughly square: 200 by 50 with a count of 100 gives a side of 10, thus 20
        // columns and 5 rows.
        const double side = std::sqrt(width_ * height_ / cells);
        columns_ = static_cast<int>(std::clamp(std::ceil(width_ / side), 1.0, cells));
        rows_ = static_cast<int>(std::clamp(std::ceil(height_ / side), 1.0, cells));
    } else {
        columns_ = width_ > 0 ? static_cast<int>(cells) : 1;
        rows_ = height_ > 0 ? static_cast<int>(cells) : 1;
    }
    cells_.resize(static_cast<size_t>(columns_) * rows_);
}

void RectBuckets::file(int id, const fz_rect& box) {
    if (static_cast<size_t>(id) >= filed_.size())
        filed_.resize(static_cast<size_t>(id) + 1);
    const Span wanted = spanOf(box);
    if (wanted.x0 > wanted.x1 || wanted.y0 > wanted.y1)
        return;
    Span& filed = filed_[id];
    const bool none = filed.x0 > filed.x1;
    const Span grown = none ? wanted
                            : Span{std::min(filed.x0, wanted.x0), std::min(filed.y0, wanted.y0),
                                   std::max(filed.x1, wanted.x1), std::max(filed.y1, wanted.y1)};
    // `sift` leaves `filed_` as it is, so an id it has dropped from a cell is not put back by
    // filing the same box again.
    if (grown == filed)
        return;
    // `filed` must still hold the old run here, as its cells are the ones to skip.
    fileUnder(id, grown, filed);
    filed = grown;
}

RectBuckets::Span RectBuckets::spanOf(const fz_rect& box) const {
    if (std::isnan(box.x0) || std::isnan(box.y0) || std::isnan(box.x1) || std::isnan(box.y1))
        return {};
    // A box inside out along an axis touches only boxes that reach from its x1 to its x0 there, so its x0 will do.
    const auto column = [&](float x) { return cellAlong(x, area_.x0, width_, columns_); };
    const auto row = [&](float y) { return cellAlong(y, area_.y0, height_, rows_); };
    return {column(box.x0), row(box.y0), column(std::max(box.x0, box.x1)), row(std::max(box.y0, box.y1))};
}

void RectBuckets::fileUnder(int id, const Span& cells, const Span& except) {
    for (int y = cells.y0; y <= cells.y1; ++y) {
        std::vector<int>* row = &cells_[static_cast<size_t>(y) * columns_];
        const bool crossesExcept = y >= except.y0 && y <= except.y1;
        for (int x = cells.x0; x <= cells.x1; ++x) {
            // Jumps over the filled columns: with 2 to 8 wanted and 4 to 6 filled, the id goes
            // into 2, 3, 7 and 8.
            if (crossesExcept && x >= except.x0 && x <= except.x1)
                x = except.x1;
            else
                row[x].push_back(id);
        }
    }
}

void RectBuckets::countSifted(size_t steps) {
    siftSteps += steps;
}

size_t siftStepsForTest() {
    return siftSteps;
}

}  // namespace lumvex
