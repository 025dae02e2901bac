#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

namespace lumvex {

/// A box in whole pixels at the resolution of extraction, y growing downwards.
///
/// The edges are lines between pixels, so neighbouring boxes share an edge and do not overlap.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return left >= right || top >= bottom; }

    /// True when no edge of `other` lies outside this box.
    bool contains(const PixelBox& other) const {
        return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
    }
    /// True when each box reaches past an edge of the other, across and down. Sharing an edge is not enough.
    bool overlaps(const PixelBox& other) const {
        return other.left < right && left < other.right && other.top < bottom && top < other.bottom;
    }

    /// The part that both boxes cover; empty when there is none.
    PixelBox intersected(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    PixelBox united(const PixelBox& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    PixelBox translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    /// The same box with left <= right and top <= bottom.
    PixelBox normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    /// The rectangle with the same four edges. Qt counts them as pixels, so its width and height are one more.
    QRect toRect() const { return {QPoint(left, top), QPoint(right, bottom)}; }

    bool operator==(const PixelBox&) const = default;
};

/// No coordinate is further from zero than this, so that sums and differences of a few of them fit an int.
constexpr int kMaxPixel = 1 << 28;

/// The integer part of `value` + 0.5, held within `kMaxPixel`. NaN gives 0.
int roundToPixel(double value);

/// `points` at `dpi` pixels per inch, rounded by `roundToPixel`.
int pixelsFromPoints(float points, float dpi);
/// The other way, rounded alike.
int pointsFromPixels(int pixels, float dpi);
/// `pixels` at `dpi` as twips, rounded alike.
int twipsFromPixels(int pixels, float dpi);

}  // namespace lumvex

Q_DECLARE_TYPEINFO(lumvex::PixelBox, Q_MOVABLE_TYPE);
