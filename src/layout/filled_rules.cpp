#include "layout/filled_rules.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <set>

#include "base/job_state.h"

namespace lumvex {
namespace {

RulingSegment centerLine(fz_display_node& node) {
    const fz_rect& box = node.rect;
    const float x = (box.x0 + box.x1) / 2;
    const float y = (box.y0 + box.y1) / 2;
    if (node.width() > node.height())
        return {{box.x0, y, &node}, {box.x1, y, &node}};
    return {{x, box.y0, &node}, {x, box.y1, &node}};
}

/// The points beside the straight line through `line`: all that a point on it can be near.
std::vector<RulingPoint> pointsAlong(const RulingSegment& line, const RulingPoints& points) {
    const auto across = line.isHorizontal() ? &RulingPoint::y : &RulingPoint::x;
    std::vector<RulingPoint> along;
    std::copy_if(points.begin(), points.end(), std::back_inserter(along),
                 [&](const RulingPoint& point) { return isNear(point.*across, line.start.*across); });
    return along;
}

/// The first of each set of lines that lie in one place. A later copy would only cross where the first one does, and
/// the points of those crossings are there already.
std::vector<RulingSegment> distinctLines(const std::vector<RulingSegment>& lines) {
    std::set<std::array<float, 4>> places;
    std::vector<RulingSegment> distinct;
    std::ranges::copy_if(lines, std::back_inserter(distinct), [&](const RulingSegment& line) {
        return places.insert({line.start.x, line.start.y, line.end.x, line.end.y}).second;
    });
    return distinct;
}

}  // namespace

bool FilledRules::thinFillToPoints(fz_display_node& node) {
    if (node.width() == node.height() || !(std::max(node.width(), node.height()) > kSnapPoints))
        return false;

    const RulingSegment line = centerLine(node);
    centerLines_.push_back(line);
    for (RulingPoint end : {line.start, line.end}) {
        if (!hasTooManyPoints() && findOrSnapPoint(line.isHorizontal(), end) < 0)
            points_.append(end);
    }
    return true;
}

/// Returns the index of the first known point near `point`, whose whole row or column then moves onto `point`. Failing
/// that it returns -1, and moves `point` onto a known column if no row is near it, or onto a row if no column is.
int FilledRules::findOrSnapPoint(bool horizontal, RulingPoint& point) {
    std::optional<float> column;
    std::optional<float> row;
    for (int i = 0; i < points_.size(); ++i) {
        const RulingPoint known = points_.at(i);
        if (known.isNear(point)) {
            const auto across = horizontal ? &RulingPoint::y : &RulingPoint::x;
            for (RulingPoint& other : points_) {
                if (other.*across == known.*across)
                    other.*across = point.*across;
            }
            return i;
        }
        if (isNear(known.x, point.x))
            column = known.x;
        if (isNear(known.y, point.y))
            row = known.y;
    }
    if (column && !row)
        point.x = *column;
    if (row && !column)
        point.y = *row;
    return -1;
}

void FilledRules::addThinFillCrossings() {
    const std::vector<RulingSegment> lines = distinctLines(centerLines_);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (hasTooManyPoints() || isCancelled())
            return;
        const bool horizontal = line->isHorizontal();
        std::vector<RulingPoint> known = pointsAlong(*line, points_);
        for (auto other = line + 1; other != lines.end() && !hasTooManyPoints(); ++other) {
            const RulingSegment& across = horizontal ? *line : *other;
            const RulingSegment& down = horizontal ? *other : *line;
            if (other->isHorizontal() == horizontal || !crosses(across, down))
                continue;

            RulingPoint crossing{down.start.x, across.start.y, line->start.node};
            if (std::ranges::any_of(known, [&](const RulingPoint& point) { return point.isNear(crossing); }))
                continue;
            findOrSnapPoint(true, crossing);
            points_.append(crossing);
            known.push_back(crossing);
        }
    }
}

Ruling FilledRules::toRuling() const {
    Ruling ruling{.kind = RulingKind::Filled, .points = points_};
    alignPoints(ruling.points);
    for (const RulingSegment& line : centerLines_)
        ruling.lines.push_back({line.start.node->rect, line.start.node->rgba});
    return ruling;
}

}  // namespace lumvex
