#include "layout/cell_search.h"

#include <algorithm>
#include <optional>

#include "base/job_state.h"

namespace lumvex {
namespace {

constexpr float kFilledBorderWidth = 0.5f;

enum class Direction { Right, Down, Left, Up };

bool isNeighbour(const RulingPoint& from, Direction direction, const RulingPoint& point) {
    switch (direction) {
        case Direction::Right: return isNear(point.y, from.y) && point.x > from.x;
        case Direction::Down: return isNear(point.x, from.x) && point.y > from.y;
        case Direction::Left: return isNear(point.y, from.y) && point.x < from.x;
        case Direction::Up: return isNear(point.x, from.x) && point.y < from.y;
    }
    return false;
}

/// The points in one direction. As they are sorted, the nearest comes first going right or down, and last otherwise.
std::vector<RulingPoint> findNeighbourPoints(const RulingPoint& from, const RulingPoints& points, Direction direction) {
    std::vector<RulingPoint> found;
    std::copy_if(points.begin(), points.end(), std::back_inserter(found),
                 [&](const RulingPoint& point) { return isNeighbour(from, direction, point); });
    return found;
}

/// The way from one corner of a cell to the next.
class Side {
public:
    Side(const RulingPoint& from, const RulingPoint& to)
        : across_(std::abs(to.x - from.x)),
          down_(std::abs(to.y - from.y)),
          forward_(across_ > down_ ? to.x >= from.x : to.y >= from.y),
          start_(forward_ ? from : to),
          end_(forward_ ? to : from) {}

    bool liesOn(const fz_rect& line) const {
        return start_.x > line.x0 - kSnapPoints && end_.x < line.x1 + kSnapPoints && start_.y > line.y0 - kSnapPoints &&
               end_.y < line.y1 + kSnapPoints;
    }

    /// Filled rules often come in pieces, so one that shares an end with the side may stand for all of it.
    bool beginsOrEndsWith(const fz_rect& line) const {
        const bool sharesStart = start_.isNear({line.x0, line.y0});
        const bool sharesEnd = end_.isNear({line.x1, line.y1});
        if (sharesStart == sharesEnd)
            return sharesStart;

        const float width = line.x1 - line.x0;
        const float height = line.y1 - line.y0;
        if (width > height && across_ > down_) {
            return std::abs(start_.x - line.x0) < kSnapPoints || std::abs(end_.x - line.x1) < kSnapPoints ||
                   (forward_ ? end_.x - kSnapPoints >= line.x1 : start_.x + kSnapPoints >= line.x0);
        }
        return height > width && down_ > across_ &&
               (forward_ ? end_.y - kSnapPoints >= line.y1 : start_.y + kSnapPoints >= line.y0);
    }

private:
    float across_;
    float down_;
    bool forward_;
    RulingPoint start_;  ///< the left or upper end
    RulingPoint end_;
};

/// The colour of the first line that rules the side between two points; nothing when the side does not count.
std::optional<RgbaColor> isSideRuled(const RulingPoint& from, const RulingPoint& to, const Ruling& ruling) {
    const Side side(from, to);
    const bool filled = ruling.kind == RulingKind::Filled;
    for (const RulingLine& line : ruling.lines) {
        if (side.liesOn(line.box) || (filled && side.beginsOrEndsWith(line.box)))
            return line.color;
    }
    return filled ? std::nullopt : std::optional(kOpaqueWhite);
}

/// Looks for the way back from `bottomRight` to `topLeft`, and fills in the colours of those two sides.
std::optional<RulingPoint> findBottomLeft(const RulingPoint& topLeft, const RulingPoint& bottomRight,
                                          const Ruling& ruling, Sides<RgbaColor>& colors) {
    for (const RulingPoint& corner : findNeighbourPoints(bottomRight, ruling.points, Direction::Left)) {
        if (!isNeighbour(corner, Direction::Up, topLeft))
            continue;
        const auto bottom = isSideRuled(bottomRight, corner, ruling);
        if (const auto left = bottom ? isSideRuled(corner, topLeft, ruling) : std::nullopt) {
            colors.bottom = *bottom;
            colors.left = *left;
            return corner;
        }
    }
    return std::nullopt;
}

/// Walks clockwise from `topLeft` round the first cell that closes, and marks the nodes at its corners.
std::optional<CellCandidate> findCellAt(const RulingPoint& topLeft, const Ruling& ruling) {
    for (const RulingPoint& topRight : findNeighbourPoints(topLeft, ruling.points, Direction::Right)) {
        const auto top = isSideRuled(topLeft, topRight, ruling);
        if (!top || isCancelled())
            break;
        for (const RulingPoint& bottomRight : findNeighbourPoints(topRight, ruling.points, Direction::Down)) {
            const auto right = isSideRuled(topRight, bottomRight, ruling);
            if (!right)
                break;
            Sides<RgbaColor> colors{.top = *top, .right = *right};
            const auto bottomLeft = findBottomLeft(topLeft, bottomRight, ruling, colors);
            if (!bottomLeft)
                continue;

            for (const RulingPoint& corner : {topLeft, topRight, bottomRight, *bottomLeft})
                corner.node->mark = CNodeUse::Table;
            return CellCandidate{.box = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y},
                                 .borderWidth = ruling.kind == RulingKind::Filled ? kFilledBorderWidth : 0,
                                 .borderColors = colors};
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<CellCandidate> findCellCandidates(const Ruling& ruling) {
    for (const RulingPoint& point : ruling.points)
        point.node->mark = CNodeUse::Graphics;

    std::vector<CellCandidate> candidates;
    for (auto point = ruling.points.begin(); point != ruling.points.end() && !isCancelled(); ++point) {
        // Where several strokes cross at one place, each crossing is a point, and all would find the same cell.
        if (std::any_of(ruling.points.begin(), point, [&](const RulingPoint& other) { return other.isAt(*point); }))
            continue;
        if (const auto cell = findCellAt(*point, ruling))
            candidates.push_back(*cell);
    }
    return candidates;
}

}  // namespace lumvex
