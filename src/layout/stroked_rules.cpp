#include "layout/stroked_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <set>

#include "base/job_state.h"
#include "layout/box_tree.h"

namespace lumvex {
namespace {

constexpr float kCheckBoxSide = 8;
constexpr int kCheckBoxElements = 16;  // a move, four lines and a close
constexpr float kEdgeHalfWidth = 0.25f;

/// Counts the pairs that a step weighs, for tests, and hands them on when the step ends.
class PairCount {
public:
    PairCount() = default;
    PairCount(const PairCount&) = delete;
    PairCount& operator=(const PairCount&) = delete;
    ~PairCount() { detail::countRulingPairs(pairs_); }

    void add() { ++pairs_; }

private:
    std::size_t pairs_ = 0;
};

/// The edge between two points of the page; nothing when it is slanted or too short to have a direction.
std::optional<PathEdge> makeEdge(fz_point from, fz_point to, fz_display_node& node) {
    const float dx = std::abs(to.x - from.x);
    const float dy = std::abs(to.y - from.y);
    if (!(std::min(dx, dy) <= kSnapPoints && std::max(dx, dy) >= kSnapPoints))
        return std::nullopt;
    if (dx > dy ? from.x > to.x : from.y > to.y)
        std::swap(from, to);
    return PathEdge{{{from.x, from.y, &node}, {to.x, to.y, &node}}};
}

/// The edges of a path; nothing when any part of it is not an edge.
std::optional<std::vector<PathEdge>> traceEdges(const std::vector<PathItem>& items, fz_display_node& node) {
    using enum PathItem::Kind;
    std::vector<PathEdge> edges;
    fz_point from{};
    bool drawing = false;
    for (const PathItem& item : items) {
        if (item.kind == CurveTo || (item.kind == ClosePath && !drawing))
            return std::nullopt;
        const fz_point to = fz_transform_point(item.kind == ClosePath ? items.front().point : item.point, node.ctm);
        const bool isClosedAlready = item.kind == ClosePath && to.x == from.x && to.y == from.y;
        drawing = item.kind != MoveTo;
        if (drawing && !isClosedAlready) {
            const auto edge = makeEdge(from, to, node);
            if (!edge)
                return std::nullopt;
            edges.push_back(*edge);
        }
        from = to;
    }
    return edges;
}

/// A small closed square: its first edge across and its first edge down are both short.
bool isCheckBox(const std::vector<PathItem>& items, const std::vector<PathEdge>& edges) {
    if (countPathElements(items) != kCheckBoxElements || edges.size() != 4 ||
        std::ranges::count_if(edges, &PathEdge::isHorizontal) != 2)
        return false;
    const auto across = std::ranges::find_if(edges, &PathEdge::isHorizontal);
    const auto down = std::ranges::find_if_not(edges, &PathEdge::isHorizontal);
    return across->end.x - across->start.x <= kCheckBoxSide && down->end.y - down->start.y <= kCheckBoxSide;
}

std::array<float, 4> cornersOf(const fz_display_node& node) {
    return {node.rect.x0, node.rect.y0, node.rect.x1, node.rect.y1};
}

}  // namespace

bool StrokedRules::strokePathToEdges(fz_display_node& node) {
    const std::vector<PathItem> items = node.pathItems();
    const auto edges = traceEdges(items, node);
    if (!edges || isCheckBox(items, *edges)) {
        rejectedBoxes_.push_back(node.rect);
        return false;
    }
    accepted_.push_back(&node);
    for (const PathEdge& edge : *edges)
        (edge.isHorizontal() ? horizontal_ : vertical_).push_back(edge);
    return true;
}

void StrokedRules::dropEdgesTouchingRejectedStrokes() {
    // Boxes that overlap have enclosing boxes that meet, so a stroke is weighed only against the rejected boxes it
    // meets.
    std::vector<PixelBox> rejected;
    std::ranges::transform(rejectedBoxes_, std::back_inserter(rejected), enclosingBox);
    const BoxTree tree(rejected);
    PairCount pairs;
    for (fz_display_node* node : accepted_) {
        if (isCancelled())
            return;
        const auto touches = [&](int id) {
            pairs.add();
            return overlap(rejectedBoxes_[id], node->rect);
        };
        if (tree.anyMeeting(enclosingBox(node->rect), touches))
            node->mark = CNodeUse::Graphics;
    }
    for (auto* edges : {&horizontal_, &vertical_})
        std::erase_if(*edges, [](const PathEdge& edge) { return edge.node().mark == CNodeUse::Graphics; });
}

void StrokedRules::strokeEdgesToPoints() {
    // Two edges that cross have reaches that meet, so each edge across is weighed only against the edges down it meets.
    std::vector<PixelBox> reaches;
    std::ranges::transform(vertical_, std::back_inserter(reaches), crossingReach);
    const BoxTree tree(reaches);
    PairCount pairs;
    for (PathEdge& across : horizontal_) {
        if (hasTooManyPoints() || isCancelled())
            return;
        for (const int index : tree.meeting(crossingReach(across))) {
            PathEdge& down = vertical_[index];
            pairs.add();
            if (crosses(across, down)) {
                points_.append({down.start.x, across.start.y, &down.node()});
                across.confirmed = down.confirmed = true;
            }
        }
    }
    for (auto* edges : {&horizontal_, &vertical_}) {
        for (PathEdge& edge : *edges) {
            if (hasTooManyPoints())
                return;
            edge.confirmed |= addPointIfNew(edge.start);
            edge.confirmed |= addPointIfNew(edge.end);
        }
    }
}

bool StrokedRules::addPointIfNew(const RulingPoint& point) {
    if (std::any_of(points_.cbegin(), points_.cend(), [&](const RulingPoint& known) { return known.isNear(point); }))
        return false;
    points_.append(point);
    return true;
}

void StrokedRules::dropUnconfirmedEdges() {
    // Strokes are told apart by their boxes, so a line that is drawn twice goes together with its copy.
    std::set<std::array<float, 4>> dropped;
    for (auto* edges : {&horizontal_, &vertical_}) {
        for (const PathEdge& edge : *edges) {
            if (!edge.confirmed)
                dropped.insert(cornersOf(edge.node()));
        }
        std::erase_if(*edges, [](const PathEdge& edge) { return !edge.confirmed; });
    }
    for (fz_display_node* node : accepted_) {
        if (dropped.contains(cornersOf(*node)))
            node->mark = CNodeUse::Graphics;
    }
}

Ruling StrokedRules::toRuling() const {
    Ruling ruling{.kind = RulingKind::Stroked, .points = points_};
    sortPointsByRows(ruling.points);
    for (const auto* edges : {&horizontal_, &vertical_}) {
        for (const PathEdge& edge : *edges) {
            const fz_rect box{edge.start.x - kEdgeHalfWidth, edge.start.y - kEdgeHalfWidth, edge.end.x + kEdgeHalfWidth,
                              edge.end.y + kEdgeHalfWidth};
            ruling.lines.push_back({box, edge.node().rgba});
        }
    }
    return ruling;
}

}  // namespace lumvex
