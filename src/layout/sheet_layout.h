#pragma once

#include "layout/page_layout.h"

namespace lumvex {

/// Lays out the lines and ruled cells of one or more pages, whose box starts at (0, 0), as a single grid.
///
/// A sheet has no text boxes. A line that overlaps others makes do with the room that they leave it, and where they
/// leave none it joins the text of the line that covers it.
PlacedBlock layOutSheet(PageBlock pages);

}  // namespace lumvex
