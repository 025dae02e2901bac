#include "layout/box_trimming.h"

#include <algorithm>
#include <array>

#include "base/job_state.h"
#include "layout/box_tree.h"

namespace lumvex {
namespace {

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

/// The cells that lie directly inside `outer`, not inside another of its inner cells. Two inner cells with one box lie
/// inside each other, so neither stays.
Boxes innerCells(const PixelBox& outer, const Boxes& cells) {
    Boxes all = linesInRect(cells, outer);
    std::erase(all, outer);
    Boxes direct;
    for (size_t i = 0; i < all.size(); ++i) {
        bool isNested = false;
        for (size_t j = 0; j < all.size() && !isNested; ++j)
            isNested = j != i && all[j].contains(all[i]);
        if (!isNested)
            direct.push_back(all[i]);
    }
    return direct;
}

/// Cuts a ruled cell by its lines and around its inner cells, which get their own boxes in their turn.
Boxes cutRuledCell(const PixelBox& cell, const Boxes& lines, const Boxes& cells, Boundaries& known) {
    const Boxes inner = innerCells(cell, cells);
    Boxes content = inner;
    for (const PixelBox& line : linesInRect(lines, cell)) {
        if (std::ranges::none_of(inner, [&](const PixelBox& box) { return box.contains(line); }))
            content.push_back(line);
    }

    Boxes boxes;
    Boxes bands;
    for (const PixelBox& part : xyCutBestOrder(content, known, cell)) {
        const auto held = std::ranges::find_if(inner, [&](const PixelBox& box) { return part.contains(box); });
        if (held == inner.end())
            boxes.push_back(part);
        else
            std::ranges::copy(frameBands(part, *held), std::back_inserter(bands));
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
    for (const PixelBox& cell : cells) {
        if (isCancelled())
            break;
        std::ranges::for_each(cutRuledCell(cell, lines, cells, known), keep);
    }
    return boxes;
}

}  // namespace lumvex
