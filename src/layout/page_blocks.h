#pragma once

#include <QList>

#include "layout/table_grouping.h"
#include "page/page_block.h"

namespace lumvex {

/// Cuts a page of this size into a block for each table and one for each stretch between them, from top to bottom.
///
/// Each block takes the lines that lie in it out of `lines`, which keeps those that cross a border. A table's block is
/// widened to the page's edge where there is text beside it. A cancelled job gets the blocks made so far.
QList<PageBlock> buildBlocks(int width, int height, const QList<TableGroup>& tables, QList<TextLine>& lines);

}  // namespace lumvex
