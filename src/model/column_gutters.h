#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <vector>

#include "model/text_flow.h"

namespace lumvex {

/// Pixels at 300 dpi. Text that begins after a gutter joins the column box whose left edge lies at most this far left
/// of it: an indented first line or a list item stays with its column.
constexpr int kColumnReachPixels = 100;

/// A document's column of text is at least this many ems wide; narrower parts of a row are labels and cells.
constexpr double kTextColumnEms = 6;

/// Where the later columns of a frame begin, and how far right the text before each of them reaches in the rows that
/// show its gutter. Positions are pixels at 300 dpi. Costs about N log N to build for N columns, and about log N to
/// ask.
class FrameColumns {
public:
    struct Column {
        int left = 0;
        int textRight = 0;  ///< the furthest right end of the text before the column
    };

    FrameColumns() = default;
    explicit FrameColumns(std::vector<Column> columns);

    /// True when a column begins at `left` or at most `kColumnReachPixels` left of it.
    bool reaches(int left) const;
    /// The left edge of the leftmost column that reaches `left`, or `left` where none does.
    int leftmostReaching(int left) const;
    /// True when such a column's gutter lies between text that ends at `textRight` and text that begins at `left`: the
    /// text before ends no further right than it does where the rows show the gutter.
    bool parts(int textRight, int left) const;

private:
    /// The index of the first column that begins at most `kColumnReachPixels` left of `left`.
    std::size_t firstReaching(int left) const;

    std::vector<Column> columns_;  ///< by their left edges
    /// Level k holds the furthest `textRight` of each stretch of 2^k columns.
    std::vector<std::vector<int>> furthestText_;
};

/// How strictly a row parts into columns.
struct GutterRules {
    /// For a format that sets the gaps of a row well without columns: each neighbour that the row has must show the
    /// gutter, and a lone row has none, unless the gap is wider than any stretched space, parts two columns of text and
    /// holds no text of one of the neighbours: a formula's sign set above the line stands in it, and the line below
    /// crosses it.
    bool onlyByNeighbours = false;
    /// With `onlyByNeighbours`: the frame's columns, where text after a gap as wide as a gutter that
    /// `FrameColumns::parts` from the text before starts its column whatever the neighbours hold, as a column's line
    /// beside a heading, beside the other column's blank or under a title across the columns does.
    const FrameColumns* columns = nullptr;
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

/// A seam for tests, which compare the work of two rows: the steps that `columnPartsOf` has taken on this thread so
/// far (letters of the neighbouring rows read, and steps of the searches among them).
std::size_t gutterStepsForTest();

/// How many column boxes `ColumnBoxes::reaching` has weighed on this thread, for tests that count work.
std::size_t columnBoxStepsForTest();

namespace detail {
void countColumnBoxSteps(std::size_t steps);
}

/// Column boxes, each with the `left` edge of its text and the `lastRow` that it took text from, filed by where their
/// text begins, so that the box that a row's text joins is found among those that begin close left of it, not among
/// all the boxes of a wide page.
template <typename Column>
class ColumnBoxes {
public:
    /// The nearest box that begins at most `kColumnReachPixels` left of `left` and holds no text of `row` yet, the
    /// first one opened where several begin at one place; null where none does.
    Column* reaching(int left, int row) {
        std::size_t steps = 0;
        Column* found = nullptr;
        for (auto place = byLeft_.upper_bound(left); place != byLeft_.begin() && !found;) {
            --place;
            if (left - place->first > kColumnReachPixels)
                break;
            for (const std::size_t index : place->second) {
                ++steps;
                if (columns_[index].lastRow != row) {
                    found = &columns_[index];
                    break;
                }
            }
        }
        detail::countColumnBoxSteps(steps);
        return found;
    }

    Column& add(Column column) {
        byLeft_[column.left].push_back(columns_.size());
        return columns_.emplace_back(std::move(column));
    }

    /// All the boxes, in the order they were opened.
    const std::vector<Column>& all() const { return columns_; }

private:
    std::vector<Column> columns_;
    std::map<int, std::vector<std::size_t>> byLeft_;  ///< indexes of the boxes, in the order they were opened
};

}  // namespace lumvex
