#include "layout/ruling_points.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "layout/quick_sort.h"
#include "page/pixel_box.h"

namespace lumvex {
namespace {

constexpr float kCrossingSlack = 0.5f;
constexpr float kReachScale = 8;          // eighths of a point tell apart in a search rules a hair apart
constexpr float kFarthestReach = 1.0e9f;  // past any page, and within an int

thread_local std::size_t pairSteps = 0;

/// The whole eighth at or below `points`, or at or above it; a coordinate that is no number reaches everywhere.
int toReach(float points, bool up) {
    if (std::isnan(points))
        return up ? static_cast<int>(kFarthestReach) : -static_cast<int>(kFarthestReach);
    const float scaled = std::clamp(points * kReachScale, -kFarthestReach, kFarthestReach);
    return static_cast<int>(up ? std::ceil(scaled) : std::floor(scaled));
}

using Coordinate = float RulingPoint::*;

bool reaches(float start, float end, float position) {
    return (start <= position && position <= end) || std::abs(start - position) <= kCrossingSlack ||
           std::abs(end - position) <= kCrossingSlack;
}

/// Compares by whole points, and calls near values equal. That is not transitive, hence `quickSort`.
int compareCoordinates(float a, float b) {
    return std::abs(a - b) < kSnapPoints ? 0 : roundToPixel(a) - roundToPixel(b);
}

template <Coordinate major, Coordinate minor>
bool pointLess(const RulingPoint& a, const RulingPoint& b) {
    const int order = compareCoordinates(a.*major, b.*major);
    return order != 0 ? order < 0 : compareCoordinates(a.*minor, b.*minor) < 0;
}

constexpr auto pointLessByX = pointLess<&RulingPoint::x, &RulingPoint::y>;
constexpr auto pointLessByY = pointLess<&RulingPoint::y, &RulingPoint::x>;

/// Gives each run of points that are near its first one their mean. The last run of the list stays as it is.
void alignRuns(RulingPoints& points, Coordinate coordinate) {
    for (auto first = points.begin(); first != points.end(); ++first) {
        const RulingPoint anchor = *first;
        const auto end = std::find_if(first, points.end(), [&](const RulingPoint& point) {
            return !isNear(anchor.*coordinate, point.*coordinate);
        });
        if (end == points.end())
            continue;

        // Summed in double precision, so that points which agree already keep their value exactly.
        double sum = 0;
        std::for_each(first, end, [&](const RulingPoint& point) { sum += point.*coordinate; });
        std::for_each(first, end, [&](RulingPoint& point) {
            point.*coordinate = static_cast<float>(sum / (end - first));
            point.node = anchor.node;
        });
    }
}

void alignPointColumns(RulingPoints& points) {
    alignRuns(points, &RulingPoint::x);
}

void alignPointRows(RulingPoints& points) {
    alignRuns(points, &RulingPoint::y);
}

}  // namespace

bool crosses(const RulingSegment& horizontal, const RulingSegment& vertical) {
    return reaches(horizontal.start.x, horizontal.end.x, vertical.start.x) &&
           reaches(vertical.start.y, vertical.end.y, horizontal.start.y);
}

PixelBox crossingReach(const RulingSegment& segment) {
    // A crossing lies within the slack of both lines' boxes, so two lines that cross have reaches that meet.
    const RulingPoint& from = segment.start;
    const RulingPoint& to = segment.end;
    return enclosingBox(fz_rect{std::min(from.x, to.x) - kCrossingSlack, std::min(from.y, to.y) - kCrossingSlack,
                                std::max(from.x, to.x) + kCrossingSlack, std::max(from.y, to.y) + kCrossingSlack});
}

PixelBox enclosingBox(const fz_rect& box) {
    return {toReach(box.x0, false), toReach(box.y0, false), toReach(box.x1, true), toReach(box.y1, true)};
}

std::size_t rulingPairStepsForTest() {
    return pairSteps;
}

void detail::countRulingPairs(std::size_t pairs) {
    pairSteps += pairs;
}

void sortPointsByRows(RulingPoints& points) {
    quickSort(points, pointLessByY);
}

void alignPoints(RulingPoints& points) {
    quickSort(points, pointLessByX);
    alignPointColumns(points);
    sortPointsByRows(points);
    alignPointRows(points);
}

}  // namespace lumvex
