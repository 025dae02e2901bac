#pragma once

#include <QList>

#include "page/cell_grid.h"
#include "page/image_region.h"
#include "page/page_block.h"

namespace lumvex {

/// A band or a text box of a page, with the grid that places its lines.
struct PlacedBlock : PageBlock {
    CellGrid grid{};
};

/// The text and tables of a page, ready for a writer.
struct PageLayout {
    QList<PlacedBlock> blocks{};  ///< the bands that follow each other down the page
    QList<PlacedBlock> frames{};  ///< the text boxes that float over them; their lines are relative to their boxes
};

/// Removes blank and doubled text, then fits the lines that meet the ruled `cells` to them and parts the other lines
/// where they overlap.
void cleanLines(QList<TextLine>& lines, const QList<TableCell>& cells);

/// Lays out a page of this size from its `lines`, its ruled `cells` and the frames among its `regions`.
///
/// Every line that survives cleaning is held by a cell of exactly one grid, unless the job is cancelled.
PageLayout layOutPage(int width, int height, QList<TextLine> lines, const QList<TableCell>& cells,
                      QList<ImageRegion> regions);

}  // namespace lumvex
