#pragma once

#include <QList>
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "page/pixel_box.h"
#include "pdf/display_list.h"

// Table detection measures in points, in the space of the display list.

namespace lumvex {

constexpr float kSnapPoints = 2.5f;  // ruling ends no further apart than this are one corner

inline bool isNear(float a, float b) {
    return std::abs(a - b) <= kSnapPoints;
}

/// True when the boxes have an area in common.
inline bool overlap(const fz_rect& a, const fz_rect& b) {
    return std::max(a.x0, b.x0) < std::min(a.x1, b.x1) && std::max(a.y0, b.y0) < std::min(a.y1, b.y1);
}

/// An end of a ruling line, or a crossing of two.
struct RulingPoint {
    float x = 0;
    float y = 0;
    fz_display_node* node = nullptr;  ///< the drawing that the point was taken from

    bool isNear(const RulingPoint& other) const { return lumvex::isNear(x, other.x) && lumvex::isNear(y, other.y); }
    bool isAt(const RulingPoint& other) const { return x == other.x && y == other.y; }
};

using RulingPoints = QList<RulingPoint>;

/// A horizontal or vertical ruling line without its thickness.
struct RulingSegment {
    RulingPoint start{};  ///< the left or upper end
    RulingPoint end{};

    bool isHorizontal() const { return std::abs(end.x - start.x) > std::abs(end.y - start.y); }
};

/// True when the two lines cross, or one stops just short of the other.
bool crosses(const RulingSegment& horizontal, const RulingSegment& vertical);

/// A box of whole eighths of a point that holds `segment` and all that it can cross, for a search through a `BoxTree`.
PixelBox crossingReach(const RulingSegment& segment);

/// A box of whole eighths of a point that holds `box`, on the same scale.
PixelBox enclosingBox(const fz_rect& box);

/// A seam for tests, which count the work of a search: the pairs of ruling lines, or of a line and a drawing, weighed
/// on this thread.
std::size_t rulingPairStepsForTest();

namespace detail {
void countRulingPairs(std::size_t pairs);
}

/// Sorts the points by rows and each row from left to right. Near coordinates count as equal.
void sortPointsByRows(RulingPoints& points);

/// Pulls points that nearly share a column or a row onto one line, and leaves them sorted by rows.
void alignPoints(RulingPoints& points);

}  // namespace lumvex
