#include "layout/block_grid.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "base/job_state.h"
#include "layout/box_trimming.h"
#include "layout/xy_cut.h"

namespace lumvex {
namespace {

constexpr Argb kNoFill = 0;
constexpr Argb kOpaqueWhite = 0xFFFFFFFF;  // the fill of a cell that no box shades

/// The boxes of the lines or cells that take part in a grid, each with its index in the caller's list.
struct Selection {
    Boxes boxes;
    std::vector<int> indexes;

    bool any(auto predicate) const { return std::ranges::any_of(boxes, predicate); }
};

struct SelectedContent {
    Selection lines;
    Selection cells;
};

/// Selects the items within `block` for which `conflicts` does not hold, trying those for which `goesFirst` holds
/// before the others. The selection keeps the order of `items`.
template <typename Item>
void select(const QList<Item>& items, const PixelBox& block, Selection& selection, auto conflicts, auto goesFirst) {
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_partition(order, [&](int i) { return goesFirst(items[i]); });
    for (const int i : order) {
        if (isCancelled())
            break;
        const PixelBox box = items[i].box.normalized();
        if (!box.isEmpty() && block.contains(box) && !conflicts(box)) {
            selection.boxes.push_back(box);
            selection.indexes.push_back(i);
        }
    }

    std::vector<int> chosen = std::move(selection.indexes);
    std::ranges::sort(chosen);
    selection = {};
    for (const int i : chosen) {
        selection.boxes.push_back(items[i].box.normalized());
        selection.indexes.push_back(i);
    }
}

/// A box of colour under a cell shows that the cell is there, where a crossing cell may only be the gap between the
/// rules of others.
bool isShaded(const TableCell& cell) {
    return cell.fillColor != kNoFill && cell.fillColor != kOpaqueWhite;
}

SelectedContent selectGridContent(const PixelBox& block, const QList<TextLine>& lines, const QList<TableCell>& cells) {
    SelectedContent content;
    select(
        lines, block, content.lines,
        [&](const PixelBox& line) {
            return content.lines.any([&](const PixelBox& other) { return other.overlaps(line); });
        },
        [](const TextLine&) { return false; });
    select(
        cells, block, content.cells,
        [&](const PixelBox& cell) {
            const auto sticksOut = [&](const PixelBox& other) { return cell.overlaps(other) && !cell.contains(other); };
            const auto breaksNesting = [&](const PixelBox& other) { return sticksOut(other) && !other.contains(cell); };
            const auto crossesLine = [&](const PixelBox& line) { return line.contains(cell) || sticksOut(line); };
            return content.lines.any(crossesLine) ||
                   content.cells.any([&](const PixelBox& other) { return other == cell || breaksNesting(other); });
        },
        isShaded);
    return content;
}

/// The innermost of the `cells` around `box`, or -1.
int findContainingCell(const PixelBox& box, const Boxes& cells) {
    int found = -1;
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (cells[i].contains(box) && (found < 0 || cells[found].contains(cells[i])))
            found = i;
    }
    return found;
}

/// An empty cell over `box`, whose left and top are among the boundaries. Its right and bottom move out to the next
/// ones.
GridCell placeOnGrid(const PixelBox& box, const Boundaries& known) {
    const int column = known.columns.indexOf(box.left);
    const int row = known.rows.indexOf(box.top);
    const int lastColumn = std::min(known.columns.indexOf(box.right), known.columns.size() - 1);
    const int lastRow = std::min(known.rows.indexOf(box.bottom), known.rows.size() - 1);
    return {.column = column,
            .row = row,
            .extraColumns = lastColumn - column - 1,
            .extraRows = lastRow - row - 1,
            .box = {known.columns[column], known.rows[row], known.columns[lastColumn], known.rows[lastRow]}};
}

/// Gives `cell` the line and the ruled cell of `box`, the box it was placed from.
void attachContent(GridCell& cell, const PixelBox& box, const SelectedContent& content) {
    const Boxes& lines = content.lines.boxes;
    if (const auto line = std::ranges::find_if(lines, [&](const PixelBox& l) { return box.contains(l); });
        line != lines.end())
        cell.lineIndex = content.lines.indexes[line - lines.begin()];

    if (const int found = findContainingCell(box, content.cells.boxes); found >= 0) {
        const PixelBox& ruled = content.cells.boxes[found];
        cell.tableCellIndex = content.cells.indexes[found];
        cell.edgeMatch = {.left = box.left == ruled.left,
                          .top = box.top == ruled.top,
                          .right = box.right == ruled.right,
                          .bottom = box.bottom == ruled.bottom};
    }
}

/// Which places of a grid some cell covers.
class Occupancy {
public:
    explicit Occupancy(const CellGrid& grid)
        : columns_(grid.columnCount()), taken_(columns_ * static_cast<size_t>(grid.rowCount())) {}

    void take(const GridCell& cell) {
        for (int row = cell.row; row <= cell.lastRow(); ++row)
            std::ranges::fill(restOfRow(row, cell.column).first(cell.extraColumns + 1), true);
    }

    /// How many free places follow each other from this one to the right, up to `limit`.
    int freeRun(int row, int column, int limit) {
        const auto places = restOfRow(row, column).first(limit);
        return static_cast<int>(std::ranges::find(places, true) - places.begin());
    }

private:
    std::span<char> restOfRow(int row, int column) {
        return std::span(taken_).subspan(row * columns_ + column, columns_ - column);
    }

    size_t columns_;
    std::vector<char> taken_;
};

/// Merges what no cell covers into empty cells, each as wide and then as high as it can be. Single places get none.
void fillUncoveredAreas(CellGrid& grid, const Boundaries& known) {
    Occupancy occupancy(grid);
    for (const GridCell& cell : std::as_const(grid.cells))
        occupancy.take(cell);

    for (int row = 0; row < grid.rowCount() && !isCancelled(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const int width = occupancy.freeRun(row, column, grid.columnCount() - column);
            if (width == 0)
                continue;
            int height = 1;
            while (row + height < grid.rowCount() && occupancy.freeRun(row + height, column, width) == width)
                ++height;
            if (width > 1 || height > 1) {
                grid.cells.append(placeOnGrid(
                    {known.columns[column], known.rows[row], known.columns[column + width], known.rows[row + height]},
                    known));
                occupancy.take(grid.cells.last());
            }
        }
    }
}

bool gridCellLessThan(const GridCell& a, const GridCell& b) {
    return std::pair(a.row, a.column) < std::pair(b.row, b.column);
}

}  // namespace

CellGrid buildGrid(const PixelBox& block, const QList<TextLine>& lines, const QList<TableCell>& cells) {
    if (block.isEmpty())
        return {};
    const SelectedContent content = selectGridContent(block, lines, cells);

    Boundaries known;
    for (const PixelBox& cell : content.cells.boxes)
        known.addRectEdges(cell);
    const Boxes cutBoxes = xyCutBestOrder(content.lines.boxes, known, block);
    known.addRectEdges(block);
    Boxes boxes = trimCellBoxes(cutBoxes, content.lines.boxes, content.cells.boxes, known);
    if (boxes.empty())
        boxes.push_back(block);

    CellGrid grid{.columnWidths = known.columns.gaps(), .rowHeights = known.rows.gaps()};
    for (const PixelBox& box : boxes) {
        if (isCancelled())
            break;
        grid.cells.append(placeOnGrid(box, known));
        attachContent(grid.cells.last(), box, content);
    }
    fillUncoveredAreas(grid, known);
    std::sort(grid.cells.begin(), grid.cells.end(), gridCellLessThan);
    return grid;
}

QList<TextLine> unplacedLines(const QList<TextLine>& lines, const CellGrid& grid) {
    std::vector<bool> placed(lines.size());
    for (const GridCell& cell : grid.cells) {
        if (cell.hasLine())
            placed[cell.lineIndex] = true;
    }
    QList<TextLine> rest;
    for (int i = 0; i < lines.size(); ++i) {
        if (!placed[i])
            rest.append(lines[i]);
    }
    return rest;
}

}  // namespace lumvex
