#pragma once

#include <QList>

#include "page/pixel_box.h"
#include "page/table_cell.h"
#include "page/text_line.h"

namespace lumvex {

/// A horizontal band of a page: a table with the text beside it, or the text between two tables.
struct PageBlock {
    PixelBox box{};
    /// A table's cells and lines are relative to the block's top left corner; a text block's lines are to the page's.
    QList<TableCell> cells{};
    QList<TextLine> lines{};
    bool isTable = false;
};

}  // namespace lumvex
