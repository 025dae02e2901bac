/*
 * Walks the tables in list order with `y` at the bottom of the last one, so they have to come from
 * top to bottom. The bands share one list of lines, and a text band takes its lines before the
 * table under it does.
 */
#include "layout/page_blocks.h"

#include "base/job_state.h"

namespace lumvex {
namespace {

PageBlock makeTableBlock(int pageWidth, const TableGroup& table, QList<TextLine>& lines) {
    PixelBox box = table.box;
    if (box.left > 0 && hasLinesInRect(lines, {0, box.top, box.left, box.bottom}))
        box.left = 0;
    if (box.right < pageWidth && hasLinesInRect(lines, {box.right, box.top, pageWidth, box.bottom}))
        box.right = pageWidth;

    PageBlock block{.box = box, .cells = table.cells, .lines = takeLinesInRect(lines, box), .isTable = true};
    // The shift uses the widened box: a table at left 50 whose box now starts at 0 keeps its x
    // coordinates.
    offsetTextLines(block.lines, -box.left, -box.top);
    offsetTableCells(block.cells, -box.left, -box.top);
    return block;
}

}  // namespace

QList<PageBlock> buildBlocks(int width, int height, const QList<TableGroup>& tables, QList<TextLine>& lines) {
    QList<PageBlock> blocks;
    const auto addTextBlock = [&](int top, int bottom) {
        const PixelBox box{0, top, width, bottom};
        // Tables that touch leave no band between them.
        if (bottom > top)
            blocks.append({.box = box, .lines = takeLinesInRect(lines, box)});
    };

    int y = 0;
    for (const TableGroup& table : tables) {
        if (isCancelled())
            return blocks;
        addTextBlock(y, table.box.top);
        blocks.append(makeTableBlock(width, table, lines));
        y = table.box.bottom;
    }
    addTextBlock(y, height);
    return blocks;
}

}  // namespace lumvex
