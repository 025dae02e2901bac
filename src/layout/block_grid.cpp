#include "layout/block_grid.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "base/job_state.h"
#include "layout/box_tree.h"
#include "layout/box_trimming.h"
#include "layout/xy_cut.h"

namespace lumvex {
namespace {

thread_local std::size_t contentSteps = 0;

/// Counts the steps that the trees take while it lives towards those of choosing and attaching content.
class ContentSteps {
public:
    ContentSteps() : start_(boxTreeStepsForTest()) {}
    ~ContentSteps() { contentSteps += boxTreeStepsForTest() - start_; }
    ContentSteps(const ContentSteps&) = delete;
    ContentSteps& operator=(const ContentSteps&) = delete;

private:
    std::size_t start_;
};

constexpr Argb kNoFill = 0;
constexpr Argb kOpaqueWhite = 0xFFFFFFFF;  // the fill of a cell that no box shades

/// The boxes of the lines or cells that take part in a grid, each with its index in the caller's list.
struct Selection {
    Boxes boxes;
    std::vector<int> indexes;
};

/// The items of the caller's list by where they lie, and which of them a grid takes, so that the ones that meet a box
/// are weighed without passing the others.
struct Chosen {
    explicit Chosen(const Boxes& boxes) : tree(boxes), taken(boxes.size(), false) {}

    /// Whether `holds` is true of a chosen item that meets `box`.
    bool any(const PixelBox& box, auto holds) const {
        return tree.anyMeeting(box, [&](int i) { return taken[i] && holds(tree.box(i)); });
    }
    /// The chosen items that meet `box`, in the order of the list.
    std::vector<int> meeting(const PixelBox& box) const {
        std::vector<int> found = tree.meeting(box);
        std::erase_if(found, [&](int i) { return !taken[i]; });
        return found;
    }

    BoxTree tree;
    std::vector<bool> taken;
};

template <typename Item>
Boxes normalizedBoxes(const QList<Item>& items) {
    Boxes boxes;
    boxes.reserve(items.size());
    for (const Item& item : items)
        boxes.push_back(item.box.normalized());
    return boxes;
}

struct SelectedContent {
    template <typename Line, typename Cell>
    SelectedContent(const QList<Line>& allLines, const QList<Cell>& allCells)
        : chosenLines(normalizedBoxes(allLines)), chosenCells(normalizedBoxes(allCells)) {}

    Selection lines;
    Selection cells;
    Chosen chosenLines;
    Chosen chosenCells;
};

/// Selects the items within `block` for which `conflicts` does not hold, trying those for which `goesFirst` holds
/// before the others, and marks them in `chosen`. The selection keeps the order of `items`.
template <typename Item>
void select(const QList<Item>& items, const PixelBox& block, Selection& selection, Chosen& chosen, auto conflicts,
            auto goesFirst) {
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_partition(order, [&](int i) { return goesFirst(items[i]); });
    for (const int i : order) {
        if (isCancelled())
            break;
        const PixelBox box = items[i].box.normalized();
        if (!box.isEmpty() && block.contains(box) && !conflicts(box)) {
            selection.indexes.push_back(i);
            chosen.taken[i] = true;
        }
    }

    std::vector<int> picked = std::move(selection.indexes);
    std::ranges::sort(picked);
    selection = {};
    for (const int i : picked) {
        selection.boxes.push_back(items[i].box.normalized());
        selection.indexes.push_back(i);
    }
}

/// A box of colour under a cell shows that the cell is there, where a crossing cell may only be the gap between the
/// rules of others.
bool isShaded(const TableCell& cell) {
    return cell.fillColor != kNoFill && cell.fillColor != kOpaqueWhite;
}

// What a line or a cell conflicts with, it meets, edges included, so only the chosen items that meet it are weighed.
SelectedContent selectGridContent(const PixelBox& block, const QList<TextLine>& lines, const QList<TableCell>& cells) {
    const ContentSteps counted;
    SelectedContent content(lines, cells);
    select(
        lines, block, content.lines, content.chosenLines,
        [&](const PixelBox& line) {
            return content.chosenLines.any(line, [&](const PixelBox& other) { return other.overlaps(line); });
        },
        [](const TextLine&) { return false; });
    select(
        cells, block, content.cells, content.chosenCells,
        [&](const PixelBox& cell) {
            const auto sticksOut = [&](const PixelBox& other) { return cell.overlaps(other) && !cell.contains(other); };
            const auto breaksNesting = [&](const PixelBox& other) { return sticksOut(other) && !other.contains(cell); };
            const auto crossesLine = [&](const PixelBox& line) { return line.contains(cell) || sticksOut(line); };
            return content.chosenLines.any(cell, crossesLine) ||
                   content.chosenCells.any(
                       cell, [&](const PixelBox& other) { return other == cell || breaksNesting(other); });
        },
        isShaded);
    return content;
}

/// The innermost of the chosen cells around `box`, as an index of the caller's list, or -1.
int findContainingCell(const PixelBox& box, const Chosen& cells) {
    int found = -1;
    for (const int i : cells.meeting(box)) {
        if (cells.tree.box(i).contains(box) && (found < 0 || cells.tree.box(found).contains(cells.tree.box(i))))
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
    const ContentSteps counted;
    const std::vector<int> near = content.chosenLines.meeting(box);
    if (const auto line =
            std::ranges::find_if(near, [&](int i) { return box.contains(content.chosenLines.tree.box(i)); });
        line != near.end())
        cell.lineIndex = *line;

    if (const int found = findContainingCell(box, content.chosenCells); found >= 0) {
        const PixelBox& ruled = content.chosenCells.tree.box(found);
        cell.tableCellIndex = found;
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
    Boxes boxes = [&] {
        const ContentSteps counted;
        return trimCellBoxes(cutBoxes, content.lines.boxes, content.cells.boxes, known);
    }();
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

std::size_t gridContentStepsForTest() {
    return contentSteps;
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
