#include "layout/table_detection.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <utility>

#include "base/job_state.h"
#include "layout/box_tree.h"
#include "layout/cell_fills.h"
#include "layout/cell_search.h"
#include "layout/filled_rules.h"
#include "layout/rectangle_fills.h"
#include "layout/rectangle_nesting.h"
#include "layout/stroked_rules.h"

namespace lumvex {
namespace {

constexpr int kSnapPixels = 3;  // like edges of two cells no further apart than this become one

/// The path nodes of a page, by what they can be to a table.
struct Drawings {
    std::vector<fz_display_node*> filledAreas;
    FilledRules filledRules;
    StrokedRules strokedRules;
    RectangleFills rectangleFills;
    bool hasText = false;
};

bool pathHasCurve(const fz_display_node& node) {
    return std::ranges::any_of(node.pathItems(), [](const PathItem& i) { return i.kind == PathItem::Kind::CurveTo; });
}

bool addFilledBox(fz_display_node& node, Drawings& drawings) {
    node.filledBox = node.width() > kThickestRule && node.height() > kThickestRule;
    if (node.filledBox)
        drawings.filledAreas.push_back(&node);
    return node.filledBox;
}

bool addFill(fz_display_node& node, Drawings& drawings) {
    return !addFilledBox(node, drawings) && drawings.filledRules.thinFillToPoints(node);
}

/// Each rectangle is judged as if it were filled alone. The fill is a ruling line when any of them is one.
bool addRectangles(fz_display_node& node, const std::vector<fz_rect>& rectangles, Drawings& drawings) {
    bool hasRule = false;
    for (fz_display_node* piece : drawings.rectangleFills.split(node, rectangles)) {
        piece->mark = addFill(*piece, drawings) ? CNodeUse::Table : CNodeUse::Graphics;
        hasRule |= piece->mark == CNodeUse::Table;
    }
    return hasRule;
}

/// Returns whether the node is a ruling line. `toSplit` holds the fills to be taken apart, by `seq`.
bool addPath(fz_display_node& node, const std::map<int, std::vector<fz_rect>>& toSplit, Drawings& drawings) {
    if (node.cmd == NodeCommand::StrokePath)
        return drawings.strokedRules.strokePathToEdges(node);
    if (pathHasCurve(node)) {
        drawings.filledAreas.push_back(&node);
        return false;
    }
    if (const auto rectangles = toSplit.find(node.seq); rectangles != toSplit.end())
        return addRectangles(node, rectangles->second, drawings);
    return addFill(node, drawings);
}

Drawings sortDrawings(fz_marked_display_list& list) {
    Drawings drawings;
    const std::map<int, std::vector<fz_rect>> toSplit = fillsToSplit(list);
    for (fz_display_node& node : list.nodes) {
        if (isCancelled())
            break;
        drawings.hasText |= node.paintsText();
        if (node.paintsPath() && !node.inDefinition)
            node.mark = addPath(node, toSplit, drawings) ? CNodeUse::Table : CNodeUse::Graphics;
    }
    return drawings;
}

/// Nothing would draw a ruling line again that touches no cell, so it becomes graphics.
void releaseLooseRule(fz_display_node& node, const std::vector<CellCandidate>& candidates, const BoxTree& cellTree,
                      std::size_t& pairs) {
    if (node.mark != CNodeUse::Table)
        return;
    // Boxes that overlap have enclosing boxes that meet, so the rule is weighed only against the cells it meets.
    const fz_rect reach = fz_expand_rect(node.rect, kSnapPoints);
    const auto touches = [&](int id) {
        ++pairs;
        return overlap(reach, candidates[id].box);
    };
    if (!cellTree.anyMeeting(enclosingBox(reach), touches))
        node.mark = CNodeUse::Graphics;
}

/// The rectangles of a split fill are released one by one, and then decide the mark of their fill.
void releaseLooseRules(fz_marked_display_list& list, const RectangleFills& rectangleFills,
                       const std::vector<CellCandidate>& candidates) {
    std::vector<PixelBox> boxes;
    std::ranges::transform(candidates, std::back_inserter(boxes),
                           [](const CellCandidate& cell) { return enclosingBox(cell.box); });
    const BoxTree cellTree(boxes);
    std::size_t pairs = 0;
    for (fz_display_node& node : list.nodes) {
        if (isCancelled())
            break;
        releaseLooseRule(node, candidates, cellTree, pairs);
    }
    for (fz_display_node* piece : rectangleFills.pieces()) {
        if (isCancelled())
            break;
        releaseLooseRule(*piece, candidates, cellTree, pairs);
    }
    detail::countRulingPairs(pairs);
}

Argb toArgb(const RgbaColor& color) {
    Argb argb = 0;
    for (const float component : {color.alpha, color.red, color.green, color.blue})
        argb = argb << 8 | static_cast<Argb>(toColorByte(component));
    return argb;
}

TableCell toTableCell(const CellCandidate& candidate, float dpi, int yOffset) {
    const auto& [x0, y0, x1, y1] = candidate.box;
    const PixelBox box{pixelsFromPoints(x0, dpi), pixelsFromPoints(y0, dpi), pixelsFromPoints(x1, dpi),
                       pixelsFromPoints(y1, dpi)};
    const auto border = [&](const RgbaColor& color) {
        return CellBorder{.width = roundToPixel(candidate.borderWidth), .color = toArgb(color)};
    };
    const auto& [left, top, right, bottom] = candidate.borderColors;
    return {.box = box.translated(0, yOffset).normalized(),
            .borders = {border(left), border(top), border(right), border(bottom)},
            .fillColor = toArgb(candidate.fill)};
}

/// Moves the inner one of two near edges out to the other.
void snapEdges(PixelBox& a, PixelBox& b) {
    const PixelBox both = a.united(b);
    for (const auto edge : {&PixelBox::left, &PixelBox::top, &PixelBox::right, &PixelBox::bottom}) {
        if (std::abs(a.*edge - b.*edge) <= kSnapPixels)
            a.*edge = b.*edge = both.*edge;
    }
}

/// Snapping moves left edges in and right edges out, so two cells beside each other whose common rule came out on
/// neighbouring pixels would overlap, and a grid keeps only one of two overlapping cells. The one on the left or above
/// gives way.
void endAtNeighbour(PixelBox& cell, const PixelBox& next) {
    const auto reachesInto = [](int start, int end, int nextStart, int nextEnd) {
        return start < nextStart && nextStart < end && end < nextEnd && end - nextStart <= kSnapPixels;
    };
    if (reachesInto(cell.left, cell.right, next.left, next.right))
        cell.right = next.left;
    if (reachesInto(cell.top, cell.bottom, next.top, next.bottom))
        cell.bottom = next.top;
}

void candidatesToTableCells(const std::vector<CellCandidate>& candidates, QList<TableCell>& cells, float dpi,
                            int yOffset) {
    for (const CellCandidate& candidate : candidates)
        cells.append(toTableCell(candidate, dpi, yOffset));
    snapCellEdges(cells);
}

}  // namespace

bool detectRulingTables(fz_marked_display_list& list, QList<TableCell>& cells, float dpi, int yOffset) {
    auto [filledAreas, filledRules, strokedRules, rectangleFills, hasText] = sortDrawings(list);
    if (!hasText) {
        rectangleFills.markFills();
        return false;
    }

    // A step that a cancel has cut short leaves nothing worth the next one, so each of them waits for the one before.
    filledRules.addThinFillCrossings();
    if (isCancelled())
        return true;
    strokedRules.dropEdgesTouchingRejectedStrokes();
    if (isCancelled())
        return true;
    strokedRules.strokeEdgesToPoints();
    if (isCancelled())
        return true;
    if (filledRules.hasTooManyPoints() || strokedRules.hasTooManyPoints()) {
        releaseLooseRules(list, rectangleFills, {});
        rectangleFills.markFills();
        return true;
    }
    strokedRules.dropUnconfirmedEdges();

    std::vector<CellCandidate> candidates = findCellCandidates(filledRules.toRuling());
    if (isCancelled())
        return true;
    std::ranges::copy(findCellCandidates(strokedRules.toRuling()), std::back_inserter(candidates));
    if (isCancelled())
        return true;
    releaseLooseRules(list, rectangleFills, candidates);
    if (isCancelled())
        return true;
    assignCellFills(candidates, std::move(filledAreas));
    if (isCancelled())
        return true;
    rectangleFills.markFills();
    candidatesToTableCells(candidates, cells, dpi, yOffset);
    return true;
}

void snapCellEdges(QList<TableCell>& cells) {
    for (auto first = cells.begin(); first != cells.end() && !isCancelled(); ++first)
        std::for_each(first + 1, cells.end(), [&](TableCell& other) { snapEdges(first->box, other.box); });
    for (TableCell& cell : cells) {
        if (isCancelled())
            return;
        for (const TableCell& other : std::as_const(cells))
            endAtNeighbour(cell.box, other.box);
    }
}

}  // namespace lumvex
