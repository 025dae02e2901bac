#pragma once

#include <QList>
#include <optional>
#include <vector>

#include "model/para_att.h"
#include "page/cell_grid.h"
#include "page/text_line.h"

namespace lumvex {

/// What the page sets between a run and the text before it.
enum class FlowGap {
    None,       ///< nothing to part them: the text follows on, or already holds the space at their border
    WordSpace,  ///< a space between two words
    /// Nothing lies between them, but one is a figure set higher or lower and smaller, as an index or an exponent is
    /// beside its base, or a letter of a face of symbols beside text (`endsWordBetween`): a word ends there, which the
    /// text marks with a zero-width space.
    ScriptBreak,
    Wide,    ///< more than a word space
    Margin,  ///< the room before the row's first run, from x = 0
};

struct FlowRun {
    const TextSpan& span;
    int gap;          ///< pixels from the end of the run before it, or from x = 0; never negative
    bool startsLine;  ///< the span is the first of its line
    FlowGap kind = FlowGap::Margin;
};

/// The text of one row of a grid, which becomes one paragraph.
struct FlowRow {
    int top = 0;  ///< of its highest span, in pixels
    int bottom = 0;
    std::vector<FlowRun> runs{};
};

/// Whether a word ends between two spans that follow each other with nothing between them, as a reader of the page
/// takes it: one is an index or an exponent of the other, or a letter of a face of symbols, such as a Greek variable,
/// stands beside text in another face. Their boxes are in pixels at `dpi`.
bool endsWordBetween(const TextSpan& previous, const TextSpan& span, double dpi);

/// The rows of `cells` that show text, from top to bottom. Their runs refer to the spans of `lines`, which are in
/// pixels at `dpi`. Wingdings bullets that have no counterpart in Unicode are left out. A gap between two runs is a
/// word space where the text of the page would read one.
std::vector<FlowRow> collectFlowRows(const QList<TextLine>& lines, const QList<GridCell>& cells, double dpi);

/// Stacks paragraphs of exact heights so that each comes to lie where its text was. Any unit of length will do.
class ParagraphStack {
public:
    struct Placement {
        std::optional<CParaAtt> spacer{};  ///< an empty paragraph that has to go first
        CParaAtt paragraph{};
    };

    /// No paragraph will be lower than `minHeight`; a smaller gap goes into the paragraph below it. With a `step`, each
    /// height is a whole number of steps, for a format that rounds them so; the rounding is made up for further down,
    /// so that it does not add up from line to line.
    ParagraphStack(float top, float minHeight, float step = 0) : bottom_(top), minHeight_(minHeight), step_(step) {}

    /// Puts a paragraph that should reach from `top` to `bottom` below those placed so far.
    Placement place(float top, float bottom);
    /// Puts a paragraph that should reach down to `bottom` right below those placed so far.
    CParaAtt fillTo(float bottom);

    /// Where the last paragraph ends.
    float bottom() const { return bottom_; }

private:
    float stepped(float height) const;

    float bottom_;
    float minHeight_;
    float step_;
};

}  // namespace lumvex
