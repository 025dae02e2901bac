/*
 * Builds a grid from the cleaned lines and, when some found no cell, fits these strays one by one
 * beside the placed lines or merges them into one, then builds the grid again.
 */
#include "layout/sheet_layout.h"

#include <algorithm>
#include <cstdint>

#include "base/job_state.h"
#include "layout/block_grid.h"
#include "layout/box_trimming.h"

namespace lumvex {
namespace {

/// The nearest box to `box` that lies within `sheet` and is not empty.
PixelBox forceInto(const PixelBox& sheet, const PixelBox& box) {
    // The sheet must not be empty, or the bounds of `std::clamp` would cross; on a sheet from 0 to
    // 100, a box from 120 to 140 becomes 99 to 100.
    const int left = std::clamp(box.left, sheet.left, sheet.right - 1);
    const int top = std::clamp(box.top, sheet.top, sheet.bottom - 1);
    return {left, top, std::clamp(box.right, left + 1, sheet.right), std::clamp(box.bottom, top + 1, sheet.bottom)};
}

void joinLine(TextLine& host, const TextLine& guest) {
    int place = 0;
    // At equal left edges the guest goes after the host's spans.
    while (place < host.spanCount() && host.spans[place].box.left <= guest.box.left)
        ++place;
    host.spans = host.spans.mid(0, place) + guest.spans + host.spans.mid(place);
}

/// Adds `stray` to `lines`, which do not overlap each other before or after.
void squeezeIn(TextLine stray, QList<TextLine>& lines) {
    const auto area = [](const PixelBox& box) { return int64_t{box.width()} * box.height(); };
    for (TextLine& line : lines) {
        if (!line.box.overlaps(stray.box))
            continue;
        const Boxes room = frameBands(stray.box, stray.box.intersected(line.box));
        if (room.empty())
            return joinLine(line, stray);
        // The largest band goes on to be tested against the remaining lines.
        stray.box = std::ranges::max(room, {}, area);
    }
    lines.append(stray);
}

}  // namespace

PlacedBlock layOutSheet(PageBlock pages) {
    cleanLines(pages.lines, pages.cells);
    const CellGrid grid = buildGrid(pages.box, pages.lines, pages.cells);
    const QList<TextLine> strays = unplacedLines(pages.lines, grid);
    if (strays.isEmpty() || pages.box.isEmpty())
        return {pages, grid};

    QList<TextLine> lines;
    for (const GridCell& cell : grid.cells) {
        if (cell.hasLine())
            lines.append(pages.lines[cell.lineIndex]);
    }
    for (TextLine stray : strays) {
        // Strays not reached before a cancellation are missing from the result.
        if (isCancelled())
            break;
        stray.box = forceInto(pages.box, stray.box);
        squeezeIn(stray, lines);
    }
    pages.lines = lines;
    // The first grid's cells index the old list of lines, so it cannot be reused.
    return {pages, buildGrid(pages.box, pages.lines, pages.cells)};
}

}  // namespace lumvex
