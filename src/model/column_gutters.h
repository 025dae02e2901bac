#pragma once

#include <span>
#include <vector>

#include "model/text_flow.h"

namespace lumvex {

/// The parts of `row` that the page sets in columns of their own, from left to right; a row without a gutter is one
/// part. A gutter is a gap between two runs that is at least `kGutterEms` of the text beside it wide and clearly wider
/// than the row's word spaces, and that the row above or the row below leaves open over that width too, as the lines of
/// neighbouring columns do. Justified text whose words happen to start at one place, or whose spaces are stretched
/// wide, has words of its neighbours across the gap; a gap wider than any stretched space is a gutter all the same.
/// Either neighbour may be missing, and a missing one leaves the gap open. With `onlyByNeighbours`, for a format that
/// sets the gaps of a row well without columns, only a neighbour that leaves a gap open makes it a gutter. Positions
/// are pixels at `dpi`.
std::vector<std::span<const FlowRun>> columnPartsOf(const FlowRow& row, const FlowRow* above, const FlowRow* below,
                                                    float dpi, bool onlyByNeighbours = false);

}  // namespace lumvex
