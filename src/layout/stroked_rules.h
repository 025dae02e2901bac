#pragma once

#include <vector>

#include "layout/cell_search.h"
#include "layout/ruling_points.h"

namespace lumvex {

/// A horizontal or vertical segment of a stroked path.
struct PathEdge : RulingSegment {
    bool confirmed = false;  ///< it crosses another edge, or has an end that no other edge has

    fz_display_node& node() const { return *start.node; }
};

/// The ruling lines that a page draws as strokes, and the points where they end or cross. Its steps are called in the
/// order in which they stand here; a stroke that one of them drops is marked as graphics.
class StrokedRules {
public:
    /// Takes the stroke if it consists of horizontal and vertical segments and is no check box.
    bool strokePathToEdges(fz_display_node& node);
    /// Strokes that touch one which was not taken are part of a drawing.
    void dropEdgesTouchingRejectedStrokes();
    void strokeEdgesToPoints();
    /// Past this limit the page is a drawing rather than a table, and no further points are collected.
    bool hasTooManyPoints() const { return points_.size() > kMaxPoints; }
    void dropUnconfirmedEdges();

    /// The points, sorted for the cell search, with the lines between them.
    Ruling toRuling() const;

private:
    static constexpr int kMaxPoints = 400;

    bool addPointIfNew(const RulingPoint& point);

    std::vector<fz_display_node*> accepted_;
    std::vector<fz_rect> rejectedBoxes_;
    std::vector<PathEdge> horizontal_;
    std::vector<PathEdge> vertical_;
    RulingPoints points_;
};

}  // namespace lumvex
