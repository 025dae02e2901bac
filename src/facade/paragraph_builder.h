#pragma once

#include <optional>
#include <vector>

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
    double twipsOf(double pixels) const;
    int tabsBefore(const FlowRun& run) const;
    std::optional<std::vector<int>> tabStopsOf(const FlowRow& row) const;
    void addRun(CLineInfo& paragraph, const FlowRun& run, bool atStop);
    int rightIndentFor(const FlowRow& row) const;
    void flushParagraph(CLineInfo paragraph, const CParaAtt& attributes);

    CDocumentBase& document_;
    CFrameInfo& frame_;
    ParagraphRules rules_;
    ParagraphStack stack_;
};

}  // namespace lumvex
