#pragma once

#include <vector>

#include "layout/cell_search.h"
#include "layout/ruling_points.h"

namespace lumvex {

/// The ruling lines that a page draws as thin filled shapes, and the points where they end or cross.
class FilledRules {
public:
    /// Takes the fill if it is longer than it is thick, and long enough to have two ends.
    bool thinFillToPoints(fz_display_node& node);
    void addThinFillCrossings();

    /// Past this limit the page is a drawing rather than a table, and no further points are collected.
    bool hasTooManyPoints() const { return points_.size() > kMaxPoints; }

    /// The points, aligned and sorted for the cell search, with the lines between them.
    Ruling toRuling() const;

private:
    static constexpr int kMaxPoints = 2000;

    int findOrSnapPoint(bool horizontal, RulingPoint& point);

    std::vector<RulingSegment> centerLines_;
    RulingPoints points_;
};

}  // namespace lumvex
