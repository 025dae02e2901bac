#include "layout/box_trimming.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "base/job_state.h"
#include "layout/box_tree.h"

namespace lumvex {
namespace {

/// Where the lines and the ruled cells of a page lie.
struct BoxTrees {
    const BoxTree& lines;
    const BoxTree& cells;
};

/// The parts of `box` on the four sides of `overlap`, in the order of preference.
std::array<PixelBox, 4> partsAround(const PixelBox& box, const PixelBox& overlap) {
    const PixelBox left{box.left, box.top, overlap.left, box.bottom};
    const PixelBox above{box.left, box.top, box.right, overlap.top};
    const PixelBox right{overlap.right, box.top, box.right, box.bottom};
    const PixelBox below{box.left, overlap.bottom, box.right, box.bottom};

    const bool touchesSide = overlap.left == box.left || overlap.right == box.right;
    if (overlap.bottom == box.bottom || (overlap.top == box.top && !touchesSide))
        return {above, below, left, right};
    if (touchesSide)
        return {left, right, above, below};
    return {left, above, right, below};
}

/// The box that `line` keeps of its cut box among the ruled cells; nothing when one of them holds the line.
std::optional<PixelBox> trimAgainstCells(const PixelBox& line, const PixelBox& cutBox, const Boxes& cells,
                                         const BoxTree& cellTree) {
    // A cell that overlaps the cut box meets it, so only those that meet it are weighed, in the order of the cells.
    Boxes obstacles;
    for (const int i : cellTree.meeting(cutBox)) {
        if (cells[i].overlaps(cutBox))
            obstacles.push_back(cells[i]);
    }
    // Cells that reach in from outside go before those that lie inside.
    std::ranges::stable_partition(obstacles, [&](const PixelBox& cell) { return !cutBox.contains(cell); });

    PixelBox trimmed = cutBox;
    for (const PixelBox& cell : obstacles) {
        if (cell.contains(line))
            return std::nullopt;
        trimmed = trimBox(line, trimmed, cell).value_or(line);
    }
    return trimmed;
}

bool areAdjacent(const PixelBox& a, const PixelBox& b) {
    return (a.top == b.top && a.bottom == b.bottom && (a.right == b.left || a.left == b.right)) ||
           (a.left == b.left && a.right == b.right && (a.bottom == b.top || a.top == b.bottom));
}

/// Joins the first two bands that together make a rectangle. False when there are none.
bool mergeAdjacentPair(Boxes& bands) {
    for (auto first = bands.begin(); first != bands.end(); ++first) {
        const auto second =
            std::find_if(first + 1, bands.end(), [&](const PixelBox& band) { return areAdjacent(*first, band); });
        if (second != bands.end()) {
            const PixelBox merged = first->united(*second);
            bands.erase(second);
            bands.erase(first);
            bands.push_back(merged);
            return true;
        }
    }
    return false;
}

/// The ids of `boxes` that lie within `outer`, in their order: those that meet it, as a box inside meets it.
std::vector<int> idsWithin(const PixelBox& outer, const Boxes& boxes, const BoxTree& tree) {
    std::vector<int> within = tree.meeting(outer);
    std::erase_if(within, [&](int id) { return !outer.contains(boxes[id]); });
    return within;
}

/// The ids of the cells that lie directly inside `outer`, not inside another of its inner cells, in their order. Two
/// inner cells with one box lie inside each other, so neither stays.
std::vector<int> innerCells(const PixelBox& outer, const Boxes& cells, const BoxTree& cellTree) {
    std::vector<int> all = idsWithin(outer, cells, cellTree);
    std::erase_if(all, [&](int id) { return cells[id] == outer; });
    std::vector<int> direct;
    for (const int id : all) {
        // A cell that holds this one meets it.
        const bool isNested = cellTree.anyMeeting(cells[id], [&](int other) {
            return other != id && cells[other] != outer && outer.contains(cells[other]) &&
                   cells[other].contains(cells[id]);
        });
        if (!isNested)
            direct.push_back(id);
    }
    return direct;
}

/// Cuts a ruled cell by its lines and around its inner cells, which get their own boxes in their turn.
Boxes cutRuledCell(const PixelBox& cell, const Boxes& lines, const Boxes& cells, const BoxTrees& trees,
                   Boundaries& known) {
    const std::vector<int> innerIds = innerCells(cell, cells, trees.cells);
    const auto isInner = [&](int id) { return std::ranges::binary_search(innerIds, id); };
    Boxes content;
    std::ranges::transform(innerIds, std::back_inserter(content), [&](int id) { return cells[id]; });
    for (const int id : idsWithin(cell, lines, trees.lines)) {
        // An inner cell that holds the line meets it.
        const PixelBox& line = lines[id];
        if (!trees.cells.anyMeeting(line, [&](int other) { return isInner(other) && cells[other].contains(line); }))
            content.push_back(line);
    }

    Boxes boxes;
    Boxes bands;
    for (const PixelBox& part : xyCutBestOrder(content, known, cell)) {
        // The first inner cell that the part holds, in the order of the cells: inner cells that it holds meet it.
        const std::vector<int> near = trees.cells.meeting(part);
        const auto held = std::ranges::find_if(near, [&](int id) { return isInner(id) && part.contains(cells[id]); });
        if (held == near.end())
            boxes.push_back(part);
        else
            std::ranges::copy(frameBands(part, cells[*held]), std::back_inserter(bands));
    }
    while (mergeAdjacentPair(bands) && !isCancelled()) {
    }
    boxes.insert(boxes.end(), bands.begin(), bands.end());
    return boxes;
}

}  // namespace

std::optional<PixelBox> trimBox(const PixelBox& content, const PixelBox& box, const PixelBox& obstacle) {
    if (!box.contains(content))
        return std::nullopt;
    if (!box.overlaps(obstacle))
        return box;
    for (const PixelBox& part : partsAround(box, box.intersected(obstacle))) {
        if (part.contains(content))
            return part;
    }
    return std::nullopt;
}

Boxes frameBands(const PixelBox& box, const PixelBox& inner) {
    Boxes bands{{box.left, box.top, box.right, inner.top},
                {box.left, inner.top, inner.left, inner.bottom},
                {inner.right, inner.top, box.right, inner.bottom},
                {box.left, inner.bottom, box.right, box.bottom}};
    std::erase_if(bands, [](const PixelBox& band) { return band.isEmpty(); });
    return bands;
}

Boxes trimCellBoxes(const Boxes& cutBoxes, const Boxes& lines, const Boxes& cells, Boundaries& known) {
    Boxes boxes;
    const auto keep = [&](const PixelBox& box) {
        boxes.push_back(box);
        known.addRectEdges(box);
    };

    // A line inside a box meets it, so only the lines that meet a cut box are weighed, in the order of the lines.
    const BoxTree lineTree(lines);
    const BoxTree cellTree(cells);
    for (const PixelBox& cutBox : cutBoxes) {
        const std::vector<int> near = lineTree.meeting(cutBox);
        const auto line = std::ranges::find_if(near, [&](int i) { return cutBox.contains(lines[i]); });
        if (line == near.end() || isCancelled())
            break;
        if (const auto trimmed = trimAgainstCells(lines[*line], cutBox, cells, cellTree))
            keep(*trimmed);
    }
    const BoxTrees trees{lineTree, cellTree};
    for (const PixelBox& cell : cells) {
        if (isCancelled())
            break;
        std::ranges::for_each(cutRuledCell(cell, lines, cells, trees, known), keep);
    }
    return boxes;
}

}  // namespace lumvex
