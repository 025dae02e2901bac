#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "base/units.h"

namespace lumvex {

// Coordinates are in whatever unit their holder uses. Arithmetic on them stops at the ends of the range of int.

class BPoint {
public:
    constexpr BPoint() = default;
    constexpr BPoint(int x, int y) : x_(x), y_(y) {}
    /// Truncates towards zero.
    constexpr BPoint(double x, double y) : x_(truncateToInt(x)), y_(truncateToInt(y)) {}
    /// From two signed 16-bit halves, x in the low one.
    constexpr explicit BPoint(std::uint32_t packed)
        : x_(static_cast<std::int16_t>(packed)), y_(static_cast<std::int16_t>(packed >> 16)) {}

    constexpr int x() const { return x_; }
    constexpr int y() const { return y_; }

    void setBoth(int value) { x_ = y_ = value; }
    void offset(int dx, int dy) { *this += BPoint(dx, dy); }

    bool isBelow(BPoint other) const { return y_ > other.y_; }
    bool isAbove(BPoint other) const { return y_ < other.y_; }
    bool isLeftOf(BPoint other) const { return x_ < other.x_; }
    bool isRightOf(BPoint other) const { return x_ > other.x_; }

    BPoint& operator+=(BPoint other);
    BPoint& operator-=(BPoint other);
    BPoint& operator*=(int factor);
    /// Truncates towards zero.
    BPoint& operator/=(int divisor);
    bool operator==(const BPoint&) const = default;

private:
    int x_ = 0;
    int y_ = 0;
};

class BSize {
public:
    constexpr BSize(int width, int height) : width_(width), height_(height) {}
    /// From two signed 16-bit halves, the width in the low one.
    constexpr explicit BSize(std::uint32_t packed) : BSize(BPoint(packed).x(), BPoint(packed).y()) {}

    constexpr int width() const { return width_; }
    constexpr int height() const { return height_; }

    bool operator==(const BSize&) const = default;

private:
    int width_;
    int height_;
};

struct BIntPair {
    int first = 0;
    int second = 0;
};

using BIntPair2 = BIntPair;

/// Four plain edges, with no notion of being unset.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const RECT&) const = default;
};

/// A rectangle whose right and bottom edges may be unset, as they are at first.
struct BRect {
    static constexpr int kUnset = -32767;

    int left = 0;
    int top = 0;
    int right = kUnset;
    int bottom = kUnset;

    constexpr BRect() = default;
    constexpr BRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr BRect(const RECT& edges) : BRect(edges.left, edges.top, edges.right, edges.bottom) {}
    constexpr BRect(BPoint first, BPoint last) : BRect(first.x(), first.y(), last.x(), last.y()) {}
    /// Edges are inclusive here: the right one is `x + width - 1`. An extent of 0 leaves its edge unset.
    BRect(BPoint origin, BSize size);

    void set(int l, int t, int r, int b) { *this = {l, t, r, b}; }
    void set(BPoint first, BPoint last) { *this = {first, last}; }
    void set(BPoint origin, BSize size) { *this = {origin, size}; }
    void setEmpty() { *this = {}; }
    void copyFrom(const BRect& other) { *this = other; }

    /// Whether an edge is unset. A rectangle without area is not empty in this sense.
    bool isEmpty() const { return right == kUnset || bottom == kUnset; }

    /// The distance between the edges, set or not.
    int width() const { return saturateToInt(std::int64_t{right} - left); }
    int height() const { return saturateToInt(std::int64_t{bottom} - top); }
    /// The number of pixels with both edges counted: negative when they are reversed, 0 when one is unset.
    int pixelWidth() const;
    int pixelHeight() const;

    /// In a corner, the opposite edge stands in for an unset one.
    BPoint topLeft() const { return {left, top}; }
    BPoint topRight() const { return {bottomRight().x(), top}; }
    BPoint bottomLeft() const { return {left, bottomRight().y()}; }
    BPoint bottomRight() const { return {right == kUnset ? left : right, bottom == kUnset ? top : bottom}; }

    /// Every centre of an empty rectangle is its top left corner.
    BPoint topCenter() const;
    BPoint bottomCenter() const;
    BPoint leftCenter() const;
    BPoint rightCenter() const;
    BPoint center() const;

    /// Moving leaves unset edges unset.
    void offset(int dx, int dy) { *this += BPoint(dx, dy); }
    void moveTo(BPoint origin);
    BRect& operator+=(BPoint distance);
    BRect& operator-=(BPoint distance);

    void inflate(int dx, int dy) { inflate({dx, dy, dx, dy}); }
    void inflate(int l, int t, int r, int b) { inflate({l, t, r, b}); }
    /// Moves each edge outwards by the matching field of `amounts`.
    void inflate(const BRect& amounts);
    void extendTo(int x, int y) { *this |= BRect(x, y, x, y); }
    /// Exchanges edges that are reversed.
    void normalize();

    /// The hull and the overlap, with unset edges taken as plain numbers.
    BRect operator|(const BRect& other) const;
    BRect operator&(const BRect& other) const;
    BRect& operator|=(const BRect& other) { return *this = *this | other; }
    BRect& operator&=(const BRect& other) { return *this = *this & other; }

    /// Becomes the overlap of `a` and `b`, which may be a shared edge; without one, becomes empty and gives false.
    bool intersect(const BRect& a, const BRect& b);
    /// Becomes the overlap of `a` and `b` if it has an area; otherwise becomes all zero and gives false.
    bool intersectOrZero(const BRect& a, const BRect& b);
    /// Becomes the hull of `a` and `b`, and tells whether that has an area.
    bool unite(const BRect& a, const BRect& b);
    /// Becomes what is left of `a` when `b` covers one whole side of it. When `b` spans `a` one way but cuts off no
    /// single side, gives false; when it spans `a` neither way, changes nothing and gives true.
    bool subtract(const BRect& a, const BRect& b);

    /// Edges count as inside.
    bool intersects(const BRect& other) const;
    bool contains(const BRect& other) const;
    bool contains(BPoint point) const { return contains(BRect(point, point)); }

    bool operator==(const BRect&) const = default;
};

inline void swapInts(int& a, int& b) {
    std::swap(a, b);
}

/// The smaller and the larger of two values.
constexpr BIntPair minMaxInts(int a, int b) {
    return {std::min(a, b), std::max(a, b)};
}

/// Makes (x0, y0) the corner with the smaller coordinates.
void orderCorners(int& x0, int& y0, int& x1, int& y1);
void orderCornersD(double& x0, double& y0, double& x1, double& y1);

void extendRectToPoint(RECT& rect, int x, int y);

/// The smallest rectangle around `points`. Without points its edges are the ends of the range of int, reversed.
RECT boundingRectOfPoints(std::span<const BPoint> points);
BRect boundingRectOfPointArray(std::span<const BPoint> points);

}  // namespace lumvex
