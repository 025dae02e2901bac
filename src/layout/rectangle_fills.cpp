/*
 * Takes apart fills whose path consists of nothing but upright rectangles, so that each rectangle
 * can be judged as a node of its own. `fillsToSplit` chooses the fills by running `rectanglesOf`
 * on them, and `RectangleFills::split` makes and owns the pieces of one fill. Once the pieces have
 * their marks, `markFills` carries the result back through the stored pointer, so the fill's node
 * must stay where it is until then.
 */
#include "layout/rectangle_fills.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/job_state.h"
#include "layout/rectangle_nesting.h"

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

/// The rectangle of four corners that go once round it, its sides across and down by turns.
std::optional<WoundRectangle> rectangleOfCorners(const std::vector<fz_point>& corners) {
    if (corners.size() != 4)
        return std::nullopt;
    const auto goesRound = [&](bool startsAcross) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const fz_point& from = corners[i];
            const fz_point& to = corners[(i + 1) % corners.size()];
            // Sides take turns: the even ones run across when `startsAcross` is set, the odd ones
            // otherwise.
            const bool across = (i % 2 == 0) == startsAcross;
            if (!(across ? isAt(from.y, to.y) : isAt(from.x, to.x)))
                return false;
        }
        return true;
    };
    if (!goesRound(true) && !goesRound(false))
        return std::nullopt;
    WoundRectangle rectangle;
    double twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const fz_point& from = corners[i];
        const fz_point& to = corners[(i + 1) % corners.size()];
        rectangle.box = fz_include_point_in_rect(rectangle.box, from);
        twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    // The sign tells which way the corners go round: (0,0), (10,0), (10,5), (0,5) sum to 100 and
    // give 1, the reverse order gives -1, and a rectangle without area gives 0.
    rectangle.turn = (twiceArea > 0) - (twiceArea < 0);
    return rectangle;
}

}  // namespace

std::vector<fz_rect> rectanglesOf(const fz_display_node& fill) {
    using enum PathItem::Kind;
    std::vector<WoundRectangle> rectangles;
    std::vector<fz_point> corners;
    // A subpath ends at a close or at the next move; one that comes back to its start has its first corner twice.
    const auto endSubpath = [&] {
        if (corners.size() > 1 && isAt(corners.front(), corners.back()))
            corners.pop_back();
        const std::optional<WoundRectangle> rectangle = corners.empty() ? std::nullopt : rectangleOfCorners(corners);
        if (rectangle)
            rectangles.push_back(*rectangle);
        // Having no corners is fine, as at the first move of a path or at a move right after a
        // close. A lone move leaves one corner, which is no rectangle.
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
        // One curve, or a line or close with no subpath open, rules out the whole fill and not
        // just its subpath.
        if (!fits || rectangles.size() > kMostRectangles)
            return {};
        // Comes after the switch, since a move first ends the old subpath and clears its corners.
        // Corners are tested as transformed, so a rectangle turned by 90 degrees passes and one
        // turned by 45 does not.
        if (item.kind == MoveTo || item.kind == LineTo)
            corners.push_back(fz_transform_point(item.point, fill.ctm));
    }
    if (!endSubpath())
        return {};
    const std::optional<std::vector<std::size_t>> outer = outerRectangles(rectangles, fill.evenOdd, kCornerTolerance);
    std::vector<fz_rect> boxes;
    for (const std::size_t index : outer.value_or(std::vector<std::size_t>{}))
        boxes.push_back(rectangles[index].box);
    return boxes;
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
    // The smallest fills go first, so that the limit lets through as many as it can. Were it 10,
    // fills of 2, 3 and 8 pieces would add up to 2, 5 and 13, and the last would stay whole.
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
        // A single piece that is not part of a table makes the whole fill graphics. Until the
        // pieces are marked anew they carry the fill's own mark, so this has to run after that.
        split.fill->mark = std::ranges::all_of(split.pieces, isTable) ? CNodeUse::Table : CNodeUse::Graphics;
    }
}

}  // namespace lumvex
