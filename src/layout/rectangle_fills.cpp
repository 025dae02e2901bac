#include "layout/rectangle_fills.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/job_state.h"
#include "layout/rect_buckets.h"

namespace lumvex {
namespace {

constexpr float kCornerTolerance = 0.01f;      // in points; corners closer than this share a side
constexpr std::size_t kMostRectangles = 2000;  // a fill of more is a pattern rather than the rules of a table

bool isAt(float a, float b) {
    return std::abs(a - b) <= kCornerTolerance;
}

bool isAt(const fz_point& a, const fz_point& b) {
    return isAt(a.x, b.x) && isAt(a.y, b.y);
}

/// An axis-parallel rectangle of a fill, and the way its corners go round.
struct Rectangle {
    fz_rect box = fz_empty_rect;
    int turn = 0;  ///< the sign of its area as its corners go round: rectangles of one sign wind the same way
};

/// The rectangle of four corners that go once round it, its sides across and down by turns.
std::optional<Rectangle> rectangleOfCorners(const std::vector<fz_point>& corners) {
    if (corners.size() != 4)
        return std::nullopt;
    const auto goesRound = [&](bool startsAcross) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const fz_point& from = corners[i];
            const fz_point& to = corners[(i + 1) % corners.size()];
            const bool across = (i % 2 == 0) == startsAcross;
            if (!(across ? isAt(from.y, to.y) : isAt(from.x, to.x)))
                return false;
        }
        return true;
    };
    if (!goesRound(true) && !goesRound(false))
        return std::nullopt;
    Rectangle rectangle;
    double twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const fz_point& from = corners[i];
        const fz_point& to = corners[(i + 1) % corners.size()];
        rectangle.box = fz_include_point_in_rect(rectangle.box, from);
        twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    rectangle.turn = (twiceArea > 0) - (twiceArea < 0);
    return rectangle;
}

bool contains(const fz_rect& outer, const fz_rect& inner) {
    return outer.x0 <= inner.x0 + kCornerTolerance && outer.y0 <= inner.y0 + kCornerTolerance &&
           inner.x1 <= outer.x1 + kCornerTolerance && inner.y1 <= outer.y1 + kCornerTolerance;
}

/// Whether two rectangles share more than a side.
bool overlap(const fz_rect& a, const fz_rect& b) {
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kCornerTolerance &&
           std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kCornerTolerance;
}

/// The middle one of the finite `values`, which it reorders, or `otherwise` when there is none.
float median(std::vector<float>& values, float otherwise) {
    std::erase_if(values, [](float value) { return !std::isfinite(value); });
    if (values.empty())
        return otherwise;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// The rectangles that may touch each rectangle of a fill. Bars of a pattern or a table are thin and long, and lie
/// side by side or one above another; the grid is laid out in units of the typical bar's width and height, so that a
/// bar meets only its few neighbours however the bars stand.
class Neighbours {
public:
    explicit Neighbours(const std::vector<Rectangle>& rectangles)
        : unit_(typicalSize(rectangles)), buckets_(areaOf(rectangles), rectangles.size()) {
        for (std::size_t id = 0; id < rectangles.size(); ++id)
            buckets_.file(static_cast<int>(id), inUnits(rectangles[id].box));
        lastMet_.assign(rectangles.size(), kNone);
    }

    /// Calls `meet(id)` once for each rectangle that may touch `box`, the one of rectangle `of` with some tolerance,
    /// and for others, but not for `of` itself.
    template <typename Meet>
    void forEachNear(std::size_t of, const fz_rect& box, Meet meet) {
        buckets_.sift(inUnits(fz_expand_rect(box, kCornerTolerance)), [&](int id) {
            const auto other = static_cast<std::size_t>(id);
            if (other != of && lastMet_[other] != of) {
                lastMet_[other] = of;
                meet(other);
            }
            return true;
        });
    }

private:
    static constexpr std::size_t kNone = SIZE_MAX;

    static fz_point typicalSize(const std::vector<Rectangle>& rectangles) {
        std::vector<float> widths;
        std::vector<float> heights;
        for (const Rectangle& rectangle : rectangles) {
            widths.push_back(rectangle.box.x1 - rectangle.box.x0);
            heights.push_back(rectangle.box.y1 - rectangle.box.y0);
        }
        constexpr float kNoSize = 1;
        return {std::max(median(widths, kNoSize), kCornerTolerance),
                std::max(median(heights, kNoSize), kCornerTolerance)};
    }

    fz_rect areaOf(const std::vector<Rectangle>& rectangles) const {
        fz_rect area = fz_empty_rect;
        for (const Rectangle& rectangle : rectangles)
            area = fz_union_rect(area, inUnits(rectangle.box));
        return area;
    }

    fz_rect inUnits(const fz_rect& box) const {
        return {box.x0 / unit_.x, box.y0 / unit_.y, box.x1 / unit_.x, box.y1 / unit_.y};
    }

    fz_point unit_;
    RectBuckets buckets_;
    std::vector<std::size_t> lastMet_;  ///< by rectangle, the last one whose neighbours it was found among
};

/// The boxes of `rectangles` without those that lie within another one that winds the same way: under the non-zero
/// rule such a rectangle paints ink that is there already. Nothing when there is a hole: where two rectangles that
/// wind apart or fill under the even-odd rule overlap, in part or one within the other. Of two equal rectangles the
/// first stays.
std::optional<std::vector<fz_rect>> withoutInnerRectangles(const std::vector<Rectangle>& rectangles, bool evenOdd) {
    Neighbours neighbours(rectangles);
    std::vector<bool> isInner(rectangles.size(), false);
    for (std::size_t outer = 0; outer < rectangles.size(); ++outer) {
        if (isCancelled())
            return std::nullopt;
        const fz_rect& box = rectangles[outer].box;
        bool hasHole = false;
        neighbours.forEachNear(outer, box, [&](std::size_t inner) {
            const Rectangle& other = rectangles[inner];
            const bool overlapIsHole = evenOdd || other.turn != rectangles[outer].turn;
            if (contains(box, other.box)) {
                hasHole = hasHole || overlapIsHole;
                const bool isEqual = contains(other.box, box);
                isInner[inner] = isInner[inner] || !isEqual || inner > outer;
            } else {
                hasHole = hasHole || (overlapIsHole && overlap(box, other.box));
            }
        });
        if (hasHole)
            return std::nullopt;
    }
    std::vector<fz_rect> boxes;
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        if (!isInner[i])
            boxes.push_back(rectangles[i].box);
    }
    return boxes;
}

}  // namespace

std::vector<fz_rect> rectanglesOf(const fz_display_node& fill) {
    using enum PathItem::Kind;
    std::vector<Rectangle> rectangles;
    std::vector<fz_point> corners;
    // A subpath ends at a close or at the next move; one that comes back to its start has its first corner twice.
    const auto endSubpath = [&] {
        if (corners.size() > 1 && isAt(corners.front(), corners.back()))
            corners.pop_back();
        const std::optional<Rectangle> rectangle = corners.empty() ? std::nullopt : rectangleOfCorners(corners);
        if (rectangle)
            rectangles.push_back(*rectangle);
        const bool isRectangle = rectangle || corners.empty();
        corners.clear();
        return isRectangle;
    };
    for (const PathItem& item : fill.pathItems()) {
        bool fits = false;
        switch (item.kind) {
            case MoveTo: fits = endSubpath(); break;
            case LineTo: fits = !corners.empty(); break;
            case ClosePath: fits = !corners.empty() && endSubpath(); break;
            case CurveTo: break;
        }
        if (!fits || rectangles.size() > kMostRectangles)
            return {};
        if (item.kind == MoveTo || item.kind == LineTo)
            corners.push_back(fz_transform_point(item.point, fill.ctm));
    }
    if (!endSubpath())
        return {};
    return withoutInnerRectangles(rectangles, fill.evenOdd).value_or(std::vector<fz_rect>{});
}

std::map<int, std::vector<fz_rect>> fillsToSplit(const fz_marked_display_list& list) {
    std::vector<std::pair<int, std::vector<fz_rect>>> fills;
    for (const fz_display_node& node : list.nodes) {
        if (isCancelled())
            return {};
        if (node.cmd != NodeCommand::FillPath || node.inDefinition)
            continue;
        // One rectangle is its own box, and needs no taking apart.
        if (std::vector<fz_rect> rectangles = rectanglesOf(node); rectangles.size() > 1)
            fills.emplace_back(node.seq, std::move(rectangles));
    }
    std::ranges::stable_sort(fills, {}, [](const auto& fill) { return fill.second.size(); });

    std::map<int, std::vector<fz_rect>> chosen;
    std::size_t pieces = 0;
    for (auto& [seq, rectangles] : fills) {
        pieces += rectangles.size();
        if (pieces > kMostPiecesPerPage)
            break;
        chosen.emplace(seq, std::move(rectangles));
    }
    return chosen;
}

std::vector<fz_display_node*> RectangleFills::split(fz_display_node& fill, const std::vector<fz_rect>& rectangles) {
    Split& split = splits_.emplace_back(Split{.fill = &fill});
    std::vector<fz_display_node*> pieces;
    for (const fz_rect& box : rectangles) {
        // A stand-in needs no path: detection reads only where a node is, what it looks like and when it was drawn.
        auto& piece = split.pieces.emplace_back(std::make_unique<fz_display_node>());
        piece->cmd = fill.cmd;
        piece->seq = fill.seq;
        piece->mark = fill.mark;
        piece->rect = box;
        piece->visibleRect = fz_intersect_rect(box, fill.visibleRect);
        piece->ctm = fill.ctm;
        piece->rgba = fill.rgba;
        piece->alpha = fill.alpha;
        pieces.push_back(piece.get());
    }
    return pieces;
}

std::vector<fz_display_node*> RectangleFills::pieces() const {
    std::vector<fz_display_node*> all;
    for (const Split& split : splits_) {
        for (const auto& piece : split.pieces)
            all.push_back(piece.get());
    }
    return all;
}

void RectangleFills::markFills() const {
    for (const Split& split : splits_) {
        const auto isTable = [](const auto& piece) { return piece->mark == CNodeUse::Table; };
        split.fill->mark = std::ranges::all_of(split.pieces, isTable) ? CNodeUse::Table : CNodeUse::Graphics;
    }
}

}  // namespace lumvex
