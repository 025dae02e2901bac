#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "model/column_gutters.h"
#include "model/document_base.h"
#include "model/text_flow.h"

namespace lumvex {

/// What the paragraphs of one page have in common.
struct ParagraphRules {
    float minHeight = 0;      ///< the lowest line, in twips, that the format's applications keep to
    int defaultTextAttr = 0;  ///< the style of the tabs that lead up to a line
    double scale = 1;         ///< the size of the current page over that of the page it stands for
    /// Text after a gap starts at a tab stop of its own, not after as many default stops as span the gap, whose count
    /// a reader would start from wherever its own font ends the text before.
    bool stopsAtRuns = false;
    /// Text starts where it stood without a tab before it: a line's margin takes it to its start, and the gaps within
    /// a column are spaces. Some readers step each tab to a stop of their own making, however the paragraph sets its
    /// default stops. Without it, only a row's first column starts with tabs. Either way each later column of a row
    /// moves into a text box of its own at the end of its gutter.
    bool boxesAtGaps = false;
    float lineStep = 0;  ///< twips; the format spaces lines in whole multiples of it, or freely when 0
    /// A word ends before an index or an exponent in a space of the least size rather than a zero-width one, which
    /// some readers print as a character of its own.
    bool leastSpaceBreaks = false;
};

/// Appends paragraphs to a frame so that their text comes to lie where it stood. Positions are pixels at 300 dpi.
class ParagraphBuilder {
public:
    /// The frame is on the current page of `document`, and its earlier items end at `top`. Both must outlive the
    /// builder.
    ParagraphBuilder(CDocumentBase& document, CFrameInfo& frame, const ParagraphRules& rules, int top);

    /// Adds a paragraph for each row of `cells` that holds text, and empty ones for the gaps between them.
    void addRows(const QList<TextLine>& lines, const QList<GridCell>& cells);
    /// Adds an empty paragraph that ends just above `bottom`, if there is room for one.
    void fillTo(int bottom);

private:
    /// A text box that holds, row by row, the text that begins after a gap near its left edge.
    struct ColumnBox {
        CFrameInfo* frame;
        int left;     ///< pixels, in the coordinates of the lines
        int lastRow;  ///< the index of the row that it took text from last
        ParagraphStack stack;
    };

    double twipsOf(double pixels) const;
    int wholeTwipsOf(int pixels) const;
    int tabsBefore(const FlowRun& run) const;
    std::optional<std::vector<int>> tabStopsOf(const FlowRow& row) const;
    int textAttrOf(const TextSpan& span, std::optional<float> size = std::nullopt);
    void addRun(CLineInfo& paragraph, const FlowRun& run, bool atStop);
    void addRowWithTabs(const FlowRow& row);
    void addRowInColumns(const FlowRow& row, const std::vector<std::span<const FlowRun>>& gutterParts, int index);
    template <typename PartsOf>
    FrameColumns frameColumnsOf(const std::vector<FlowRow>& rows, const PartsOf& partsOf);
    static std::vector<std::span<const FlowRun>> textColumnsOf(const std::vector<std::span<const FlowRun>>& parts,
                                                               const std::function<bool(int)>& standsAt,
                                                               const FrameColumns& frameColumns);
    static bool isTextColumnWide(std::span<const FlowRun> part);
    void addRowInBoxes(const std::vector<std::span<const FlowRun>>& parts, int index);
    void addPartInBox(ColumnBox& column, std::span<const FlowRun> part, int index);
    CLineInfo paragraphOf(std::span<const FlowRun> part);
    int spacesFor(const FlowRun& run) const;
    static FlowRow rowOf(std::span<const FlowRun> part);
    ColumnBox* columnFor(int left, int row);
    ColumnBox& openColumn(int left, int top);
    int leftIndentOf(const FlowRow& row) const;
    int rightIndentFor(const FlowRow& row, const std::optional<std::vector<int>>& stops) const;
    int rightIndentInBox(std::span<const FlowRun> part, const ColumnBox& column) const;
    double standInEnd(std::span<const FlowRun> runs, double position, double origin,
                      const std::optional<std::vector<int>>& stops) const;
    static double nextStopAfter(double position, const std::optional<std::vector<int>>& stops);
    void flushParagraph(CFrameInfo& frame, CLineInfo paragraph, const CParaAtt& attributes);

    CDocumentBase& document_;
    CFrameInfo& frame_;
    ParagraphRules rules_;
    ParagraphStack stack_;
    ColumnBoxes<ColumnBox> columns_;
    FrameColumns frameColumns_;  ///< the later columns that the frame's rows show
};

}  // namespace lumvex
