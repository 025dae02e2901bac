#include "model/text_flow.h"

#include <algorithm>
#include <cmath>

#include "base/characters.h"
#include "base/units.h"
#include "base/word_gaps.h"

namespace lumvex {
namespace {

bool isWingdingsBullet(const TextSpan& span) {
    return span.charCount() == 1 && (span.text[0] == u'\x83' || span.text[0] == u'\x84') &&
           span.fontName.contains(u"Wingdings");
}

bool isSpaceAt(const TextSpan& span, int index) {
    return isSpaceOrNbspU16(span.text[index].unicode());
}

bool hasCharBoxes(const TextSpan& span) {
    return !span.text.isEmpty() && span.charBoxes.size() == span.text.size();
}

/// Where the span's first character other than a space begins.
int inkLeft(const TextSpan& span) {
    if (!hasCharBoxes(span))
        return span.box.left;
    for (int i = 0; i < span.text.size(); ++i) {
        if (!isSpaceAt(span, i))
            return span.charBoxes[i].left;
    }
    return span.box.left;
}

/// Where the span's last character other than a space ends.
int inkRight(const TextSpan& span) {
    if (!hasCharBoxes(span))
        return span.box.right;
    for (int i = static_cast<int>(span.text.size()) - 1; i >= 0; --i) {
        if (!isSpaceAt(span, i))
            return span.charBoxes[i].right;
    }
    return span.box.right;
}

/// The gap counts from glyph to glyph, in ems of the text after it, as the text of the page is read: a space that the
/// text holds at the border is no measure of it.
FlowGap gapBetween(const TextSpan& previous, const TextSpan& span, double dpi) {
    const double pixelsPerEm = span.fontSize * dpi / kPointsPerInch;
    const int gap = inkLeft(span) - inkRight(previous);
    if (gap > kWordSpaceEms * pixelsPerEm)
        return FlowGap::Wide;
    const bool spaced = (!previous.text.isEmpty() && isSpaceAt(previous, static_cast<int>(previous.text.size()) - 1)) ||
                        (!span.text.isEmpty() && isSpaceAt(span, 0));
    return gap > kWordBreakEms * pixelsPerEm && !spaced ? FlowGap::WordSpace : FlowGap::None;
}

void appendRun(FlowRow& row, const TextSpan& span, bool startsLine, double dpi) {
    const TextSpan* previous = row.runs.empty() ? nullptr : &row.runs.back().span;
    const int gap = std::max(span.box.left - (previous ? previous->box.right : 0), 0);
    const FlowGap kind = previous ? gapBetween(*previous, span, dpi) : FlowGap::Margin;
    row.runs.push_back({span, gap, startsLine, kind});
    row.top = std::min(row.top, span.box.top);
    row.bottom = std::max(row.bottom, span.box.bottom);
}

}  // namespace

std::vector<FlowRow> collectFlowRows(const QList<TextLine>& lines, const QList<GridCell>& cells, double dpi) {
    std::vector<FlowRow> rows;
    int gridRow = -1;
    for (const GridCell& cell : cells) {
        if (!cell.hasLine())
            continue;
        const QList<TextSpan>& spans = lines[cell.lineIndex].spans;
        for (const TextSpan& span : spans) {
            if (isWingdingsBullet(span))
                continue;
            if (cell.row != gridRow) {
                gridRow = cell.row;
                rows.push_back({.top = span.box.top, .bottom = span.box.bottom});
            }
            appendRun(rows.back(), span, &span == &spans.first(), dpi);
        }
    }
    return rows;
}

ParagraphStack::Placement ParagraphStack::place(float top, float bottom) {
    Placement placement;
    if (top - bottom_ >= minHeight_)
        placement.spacer = fillTo(top);
    placement.paragraph = fillTo(bottom);
    return placement;
}

CParaAtt ParagraphStack::fillTo(float bottom) {
    CParaAtt paragraph;
    paragraph.setLineSpacingRule(LineSpacingRule::Exact);
    if (step_ <= 0) {
        const bool isTallEnough = bottom - bottom_ >= minHeight_;
        paragraph.setLineSpacing(isTallEnough ? bottom - bottom_ : minHeight_);
        bottom_ = isTallEnough ? bottom : bottom_ + minHeight_;
        return paragraph;
    }
    const float height = std::max(stepped(bottom - bottom_), std::ceil(minHeight_ / step_) * step_);
    paragraph.setLineSpacing(height);
    bottom_ += height;
    return paragraph;
}

float ParagraphStack::stepped(float height) const {
    return std::round(height / step_) * step_;
}

}  // namespace lumvex
