#include "layout/page_layout.h"

#include <algorithm>
#include <vector>

#include "base/job_state.h"
#include "layout/block_grid.h"
#include "layout/box_tree.h"
#include "layout/line_frames.h"
#include "layout/line_splitting.h"
#include "layout/page_blocks.h"
#include "layout/span_cleanup.h"
#include "layout/table_clipping.h"

namespace lumvex {
namespace {

/// Grids a table or a text box, whose content is relative to its corner.
PlacedBlock placeFromCorner(const PageBlock& block) {
    return {block, buildGrid({0, 0, block.box.width(), block.box.height()}, block.lines, block.cells)};
}

/// The lines that the grid of a table or a text box has left out, in page coordinates.
QList<TextLine> straysFromCorner(const PlacedBlock& block) {
    QList<TextLine> strays = unplacedLines(block.lines, block.grid);
    offsetTextLines(strays, block.box.left, block.box.top);
    return strays;
}

/// A text box that is sure to place the first of `strays`.
ImageRegion frameStrays(QList<TextLine> strays) {
    for (TextLine& line : strays) {
        line.box = line.box.normalized();
        line.box = line.box.united({line.box.left, line.box.top, line.box.left + 1, line.box.top + 1});
    }
    return makeLineFrame(boundingBox(strays), strays);
}

/// Adds the text box of `region`, and further ones over it for the lines that it cannot hold.
void addFrames(ImageRegion region, QList<PlacedBlock>& frames) {
    cleanLines(region.lines, {});
    while (!isCancelled()) {
        const PlacedBlock frame = placeFromCorner({.box = region.pixelBox, .lines = region.lines});
        const QList<TextLine> strays = straysFromCorner(frame);
        if (strays.size() < frame.lines.size())
            frames.append(frame);
        if (strays.isEmpty())
            return;
        region = frameStrays(strays);
    }
}

}  // namespace

void cleanLines(QList<TextLine>& lines, const QList<TableCell>& cells) {
    removeBlankSpans(lines);
    removeDuplicateSpans(lines);
    // Only the lines that meet a ruled cell are cut for the cells. The others are cleaned as on a page without tables,
    // so that a raised figure or a tall sign does not cut a line of text beside a table or a drawing.
    // A cell that overlaps a line meets it, so only the cells that meet a line are weighed.
    std::vector<PixelBox> cellBoxes;
    for (const TableCell& cell : cells)
        cellBoxes.push_back(cell.box);
    const BoxTree cellTree(cellBoxes);
    const auto meetsCell = [&](const TextLine& line) {
        return cellTree.anyMeeting(line.box, [&](int i) { return cells[i].box.overlaps(line.box); });
    };
    const auto apart = std::stable_partition(lines.begin(), lines.end(), meetsCell);
    QList<TextLine> free(apart, lines.end());
    lines.erase(apart, lines.end());
    separateOverlappingLines(free);
    if (!lines.isEmpty()) {
        splitLinesAtBaselineJumps(lines);
        removeDuplicateSpans(lines);
        clipLinesAtTables(lines, cells);
        clipSpansAtTables(lines, cells);
        fitLinesIntoCells(lines, cells);
    }
    lines += free;
}

PageLayout layOutPage(int width, int height, QList<TextLine> lines, const QList<TableCell>& cells,
                      QList<ImageRegion> regions) {
    cleanLines(lines, cells);

    // From here on `lines` collects what no block can hold.
    PageLayout layout;
    for (PageBlock& block : buildBlocks(width, height, groupTablesIntoBands(cells), lines)) {
        if (isCancelled())
            return layout;
        if (block.isTable) {
            // The lines beside a table go into its cells too, whose text is cut where it jumps like the table's own.
            splitLinesAtBaselineJumps(block.lines);
            layout.blocks.append(placeFromCorner(block));
            lines += straysFromCorner(layout.blocks.last());
        } else {
            groupLinesIntoFrames(block.lines, regions);
            layout.blocks.append({block, buildGrid(block.box, block.lines)});
            lines += unplacedLines(block.lines, layout.blocks.last().grid);
        }
    }
    frameAllLines(std::move(lines), regions);

    // Each frame reads the request to stop before it adds a text box.
    for (const ImageRegion& region : std::as_const(regions)) {
        if (region.kind == RegionKind::Frame)
            addFrames(region, layout.frames);
    }
    return layout;
}

}  // namespace lumvex
