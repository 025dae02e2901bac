#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "model/text_flow.h"

namespace lumvex {

/// Pixels at 300 dpi. Text that begins after a gutter joins the column box whose left edge lies at most this far left
/// of it: an indented first line or a list item stays with its column.
constexpr int kColumnReachPixels = 100;

/// A document's column of text is at least this many ems wide; narrower parts of a row are labels and cells.
constexpr double kTextColumnEms = 6;

/// How strictly a row parts into columns.
struct GutterRules {
    /// For a format that sets the gaps of a row well without columns: each neighbour that the row has must show the
    /// gutter, and a lone row has none, unless the gap is wider than any stretched space and parts two columns of text.
    bool onlyByNeighbours = false;
    /// Where columns of the frame begin, ascending, in pixels at 300 dpi. Text that begins at one of them, or at most
    /// `kColumnReachPixels` right of it, after a gap as wide as a gutter starts its column whatever the neighbours hold
    /// beyond the gap, as long as they leave the gap open: a column's line beside a heading or beside the other
    /// column's blank.
    std::span<const int> columnStarts{};
};

/// The parts of `row` that the page sets in columns of their own, from left to right; a row without a gutter is one
/// part. A gutter is a gap between two runs that is at least `kGutterEms` of the text beside it wide and clearly wider
/// than the row's word spaces, where the row above or the row below is open over that width too and has a line that
/// starts near where the row's next part does, as neighbouring columns have. Justified text whose words happen to
/// start at one place, or whose spaces are stretched wide, has words of its neighbours across the gap, and a sparse
/// neighbour such as a formula starts elsewhere; a gap wider than any stretched space is a gutter all the same. Either
/// neighbour may be missing, and a missing one leaves the gap open. `rules` may ask for more. Positions are pixels at
/// `dpi`. Costs about N log N for rows of N runs, however their runs lie.
std::vector<std::span<const FlowRun>> columnPartsOf(const FlowRow& row, const FlowRow* above, const FlowRow* below,
                                                    float dpi, const GutterRules& rules = {});

/// True when one of `starts`, ascending, lies at most `kColumnReachPixels` left of `left`, or at it.
bool columnStartReaches(std::span<const int> starts, int left);

/// A seam for tests, which compare the work of two rows: the steps that `columnPartsOf` has taken on this thread so
/// far (letters of the neighbouring rows read, and steps of the searches among them).
std::size_t gutterStepsForTest();

/// Of `columns`, boxes each with the `left` edge of its text and the `lastRow` that it took text from, the nearest one
/// that begins at most `kColumnReachPixels` left of `left` and holds no text of `row` yet; null where none does.
template <typename Column>
Column* columnReaching(std::vector<Column>& columns, int left, int row) {
    Column* found = nullptr;
    for (Column& column : columns) {
        if (column.lastRow != row && column.left <= left && left - column.left <= kColumnReachPixels &&
            (!found || column.left > found->left))
            found = &column;
    }
    return found;
}

}  // namespace lumvex
