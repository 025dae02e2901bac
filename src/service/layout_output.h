#pragma once

#include <algorithm>

#include "base/geometry.h"
#include "base/job_state.h"
#include "layout/page_layout.h"
#include "service/page_extraction.h"

// What the drivers of documents, presentations and books share. Their writers take a page through the same calls.

namespace lumvex {

/// A picture goes behind the text when it so much as touches a line.
inline bool liesBehindText(const ImageRegion& region, const QList<TextLine>& lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const TextLine& line) { return region.pixelBox.toRect().intersects(line.box.toRect()); });
}

/// Lays out the text and tables of a page and adds them to the current page of `writer`, which takes the places of text
/// boxes in the unit of `toWriterUnits`. Returns false when the job is cancelled on the way, with the page partly
/// filled.
template <typename Writer>
bool addTextAndTables(const PageData& page, Writer& writer, BRect (*toWriterUnits)(const PixelBox&, float dpi)) {
    const PageLayout layout = layOutPage(page.box.right, page.box.bottom, page.lines, page.cells, page.regions);
    for (const PlacedBlock& block : layout.blocks) {
        if (isCancelled())
            return false;
        if (block.isTable)
            writer.addTable({block.grid, block.lines, block.cells, kPageDpi}, block.box);
        else
            writer.addFlowText(block.lines, block.grid.cells, block.box, &block == &layout.blocks.last());
    }
    for (const PlacedBlock& frame : layout.frames) {
        if (isCancelled())
            return false;
        writer.addTextFrame(frame.lines, frame.grid.cells, toWriterUnits(frame.box, kPageDpi));
    }
    return true;
}

}  // namespace lumvex
