/*
 * Does the arithmetic of integer points and rectangles, widening to 64 bits before a sum or
 * product is clamped to int. Moving, counting pixels and finding centres treat `kUnset` as a
 * marker, while hull, overlap, containment and subtraction take it as a plain number. Small
 * helpers handle a single axis and are called once across and once down, so a change to one
 * affects both directions.
 */
#include "base/geometry.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace lumvex {
namespace {

// The wide `distance` keeps the sum exact until it is clamped: 2147483647 moved by 1 stays
// 2147483647.
int moved(int coordinate, std::int64_t distance) {
    return saturateToInt(coordinate + distance);
}

void moveBy(BRect& rect, std::int64_t dx, std::int64_t dy) {
    rect.left = moved(rect.left, dx);
    rect.top = moved(rect.top, dy);
    // Shifting the marker -32767 by 10 would give -32757, which `isEmpty` would take for a real
    // edge.
    if (rect.right != BRect::kUnset)
        rect.right = moved(rect.right, dx);
    if (rect.bottom != BRect::kUnset)
        rect.bottom = moved(rect.bottom, dy);
}

int lastPixel(int first, int extent) {
    return extent == 0 ? BRect::kUnset : moved(first, std::int64_t{extent} - 1);
}

int pixelCount(int first, int last) {
    if (last == BRect::kUnset)
        return 0;
    // Edges 10 and 14 give 5, 14 and 10 give -5, and equal edges give 1, which leaves 0 to mean
    // unset.
    return saturateToInt(std::int64_t{last} - first + (last >= first ? 1 : -1));
}

int middleFromLowEdge(int a, int b) {
    // `std::midpoint` rounds towards its first argument, so ordering the two makes 3 and 6 give 4
    // either way round.
    return std::midpoint(std::min(a, b), std::max(a, b));
}

/// The extent of a rectangle along one axis.
struct Interval {
    int low;
    int high;

    bool contains(int value) const { return low <= value && value <= high; }
    bool covers(Interval other) const { return low <= other.low && other.high <= high; }
};

/// Stores what is left of `whole` when `cut` covers one end of it.
bool cutOffEnd(Interval whole, Interval cut, int& low, int& high) {
    // For a whole of 0 to 10, a cut of -5 to 4 leaves 4 to 10 and a cut of 6 to 20 leaves 0 to 6.
    // A cut of 3 to 5 would leave two pieces, so it gives false and stores nothing.
    Interval rest = whole;
    if (cut.low <= whole.low && whole.contains(cut.high))
        rest.low = cut.high;
    else if (cut.high >= whole.high && whole.contains(cut.low))
        rest.high = cut.low;
    else
        return false;
    low = rest.low;
    high = rest.high;
    return true;
}

template <typename Number>
void order(Number& low, Number& high) {
    if (high < low)
        std::swap(low, high);
}

}  // namespace

BPoint& BPoint::operator+=(BPoint other) {
    return *this = {moved(x_, other.x_), moved(y_, other.y_)};
}

BPoint& BPoint::operator-=(BPoint other) {
    // Widening comes before the minus sign, because the lowest int has no positive counterpart in
    // int.
    return *this = {moved(x_, -std::int64_t{other.x_}), moved(y_, -std::int64_t{other.y_})};
}

BPoint& BPoint::operator*=(int factor) {
    return *this = {saturateToInt(std::int64_t{x_} * factor), saturateToInt(std::int64_t{y_} * factor)};
}

BPoint& BPoint::operator/=(int divisor) {
    // Dividing as doubles selects the truncating constructor: -7 / 2 gives -3.
    return *this = {static_cast<double>(x_) / divisor, static_cast<double>(y_) / divisor};
}

BRect::BRect(BPoint origin, BSize size)
    : BRect(origin.x(), origin.y(), lastPixel(origin.x(), size.width()), lastPixel(origin.y(), size.height())) {}

int BRect::pixelWidth() const {
    return pixelCount(left, right);
}

int BRect::pixelHeight() const {
    return pixelCount(top, bottom);
}

BPoint BRect::topCenter() const {
    return isEmpty() ? topLeft() : BPoint(middleFromLowEdge(left, right), std::min(top, bottom));
}

BPoint BRect::bottomCenter() const {
    return isEmpty() ? topLeft() : BPoint(middleFromLowEdge(left, right), std::max(top, bottom));
}

BPoint BRect::leftCenter() const {
    // Unlike the horizontal middle above, this rounds towards `top` even when the edges are
    // reversed: 6 and 3 give 5.
    return isEmpty() ? topLeft() : BPoint(std::min(left, right), std::midpoint(top, bottom));
}

BPoint BRect::rightCenter() const {
    return isEmpty() ? topLeft() : BPoint(std::max(left, right), std::midpoint(top, bottom));
}

BPoint BRect::center() const {
    return isEmpty() ? topLeft() : BPoint(std::midpoint(left, right), std::midpoint(top, bottom));
}

void BRect::moveTo(BPoint origin) {
    moveBy(*this, std::int64_t{origin.x()} - left, std::int64_t{origin.y()} - top);
}

BRect& BRect::operator+=(BPoint distance) {
    moveBy(*this, distance.x(), distance.y());
    return *this;
}

BRect& BRect::operator-=(BPoint distance) {
    moveBy(*this, -std::int64_t{distance.x()}, -std::int64_t{distance.y()});
    return *this;
}

void BRect::inflate(const BRect& amounts) {
    set(moved(left, -std::int64_t{amounts.left}), moved(top, -std::int64_t{amounts.top}), moved(right, amounts.right),
        moved(bottom, amounts.bottom));
}

void BRect::normalize() {
    orderCorners(left, top, right, bottom);
}

BRect BRect::operator|(const BRect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Rectangles that do not meet give reversed edges: 0 to 4 and 6 to 9 become 6 to 4. The
// intersection tests rely on this.
BRect BRect::operator&(const BRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

bool BRect::intersect(const BRect& a, const BRect& b) {
    *this = a.intersects(b) ? a & b : BRect();
    return !isEmpty();
}

bool BRect::intersectOrZero(const BRect& a, const BRect& b) {
    *this = a & b;
    if (left < right && top < bottom)
        return true;
    set(0, 0, 0, 0);
    return false;
}

bool BRect::unite(const BRect& a, const BRect& b) {
    *this = a | b;
    return left != right && top != bottom;
}

bool BRect::subtract(const BRect& a, const BRect& b) {
    // All edges are copied before any is written, so `a` or `b` may be this very rectangle.
    const Interval across{a.left, a.right};
    const Interval down{a.top, a.bottom};
    const Interval cutAcross{b.left, b.right};
    const Interval cutDown{b.top, b.bottom};
    // If `b` spans the width, only the height can shrink: 0 to 10 down, cut by -1 to 4, becomes 4
    // to 10. On false, `top` and `bottom` keep their earlier values.
    if (cutAcross.covers(across)) {
        left = across.low;
        right = across.high;
        return cutOffEnd(down, cutDown, top, bottom);
    }
    if (cutDown.covers(down)) {
        top = down.low;
        bottom = down.high;
        return cutOffEnd(across, cutAcross, left, right);
    }
    return true;
}

bool BRect::intersects(const BRect& other) const {
    const BRect overlap = *this & other;
    return overlap.left <= overlap.right && overlap.top <= overlap.bottom;
}

bool BRect::contains(const BRect& other) const {
    return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
}

void orderCorners(int& x0, int& y0, int& x1, int& y1) {
    order(x0, x1);
    order(y0, y1);
}

void orderCornersD(double& x0, double& y0, double& x1, double& y1) {
    order(x0, x1);
    order(y0, y1);
}

void extendRectToPoint(RECT& rect, int x, int y) {
    rect = {std::min(rect.left, x), std::min(rect.top, y), std::max(rect.right, x), std::max(rect.bottom, y)};
}

RECT boundingRectOfPoints(std::span<const BPoint> points) {
    using Limits = std::numeric_limits<int>;
    // From these reversed extremes the first point sets all four edges, so it needs no special
    // case.
    RECT bounds{Limits::max(), Limits::max(), Limits::min(), Limits::min()};
    for (const BPoint& point : points)
        extendRectToPoint(bounds, point.x(), point.y());
    return bounds;
}

BRect boundingRectOfPointArray(std::span<const BPoint> points) {
    // Without points the result is reversed but not `isEmpty`, since its right edge is the lowest
    // int and not `kUnset`.
    return boundingRectOfPoints(points);
}

}  // namespace lumvex
