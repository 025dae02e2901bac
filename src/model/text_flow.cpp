#include "model/text_flow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/characters.h"
#include "base/east_asian.h"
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

/// Whether one of two spans that follow each other is an index or an exponent of the other: smaller, and set on a
/// baseline of its own. Sideways text has no baseline across the page to compare.
bool isScriptStep(const TextSpan& previous, const TextSpan& span, double dpi) {
    if (previous.runsSideways() || span.runsSideways())
        return false;
    const float larger = std::max(previous.fontSize, span.fontSize);
    if (larger <= 0 || std::min(previous.fontSize, span.fontSize) > kScriptSizeShare * larger)
        return false;
    const int step = std::abs(previous.box.top + previous.ascent - (span.box.top + span.ascent));
    return step >= kScriptStepEms * larger * dpi / kPointsPerInch;
}

/// Whether `c` is a letter that text takes from a face of symbols: a Greek letter, as for a variable of a formula, or
/// the micro sign of a unit. The signs of such a face that are no letters part no words anyway.
bool isSymbolLetter(char16_t c) {
    constexpr char16_t kMicroSign = 0xB5;
    constexpr char16_t kGreekFirst = 0x370;
    constexpr char16_t kGreekLast = 0x3FF;
    return c == kMicroSign || (c >= kGreekFirst && c <= kGreekLast);
}

/// Whether one of two spans of other faces ends or starts with such a letter where the other has a letter or a digit of
/// its text. Beside a bracket or a sign the words part anyway.
bool isSignBesideText(const TextSpan& previous, const TextSpan& span) {
    if (previous.text.isEmpty() || span.text.isEmpty() || previous.fontName == span.fontName)
        return false;
    const auto isText = [](QChar c) { return c.isLetterOrNumber() && !isSymbolLetter(c.unicode()); };
    const QChar before = previous.text.back();
    const QChar after = span.text.front();
    return (isSymbolLetter(before.unicode()) && isText(after)) || (isText(before) && isSymbolLetter(after.unicode()));
}

}  // namespace

bool endsWordBetween(const TextSpan& previous, const TextSpan& span, double dpi) {
    return isScriptStep(previous, span, dpi) || isSignBesideText(previous, span);
}

namespace {

/// The gap counts from glyph to glyph, in ems of the text after it, as the text of the page is read: a space that the
/// text holds at the border is no measure of it.
FlowGap gapBetween(const TextSpan& previous, const TextSpan& span, double dpi) {
    const double pixelsPerEm = span.fontSize * dpi / kPointsPerInch;
    const int gap = inkLeft(span) - inkRight(previous);
    if (gap > kWordSpaceEms * pixelsPerEm)
        return FlowGap::Wide;
    // The East Asian scripts set no space between words: a gap beside their characters places the text after it.
    const bool eastAsian = (!previous.text.isEmpty() && isEastAsianWide(previous.text.back().unicode())) ||
                           (!span.text.isEmpty() && isEastAsianWide(span.text.front().unicode()));
    if (eastAsian && gap > kEastAsianBreakEms * pixelsPerEm)
        return FlowGap::Wide;
    const bool spaced = (!previous.text.isEmpty() && isSpaceAt(previous, static_cast<int>(previous.text.size()) - 1)) ||
                        (!span.text.isEmpty() && isSpaceAt(span, 0));
    if (spaced)
        return FlowGap::None;
    if (!eastAsian && gap > kWordBreakEms * pixelsPerEm)
        return FlowGap::WordSpace;
    return endsWordBetween(previous, span, dpi) ? FlowGap::ScriptBreak : FlowGap::None;
}

void appendRun(FlowRow& row, const TextSpan& span, bool startsLine, double dpi) {
    const TextSpan* previous = row.runs.empty() ? nullptr : &row.runs.back().span;
    const int gap = std::max(span.box.left - (previous ? previous->box.right : 0), 0);
    const FlowGap kind = previous ? gapBetween(*previous, span, dpi) : FlowGap::Margin;
    row.runs.push_back({span, gap, startsLine, kind});
    row.top = std::min(row.top, span.box.top);
    row.bottom = std::max(row.bottom, span.box.bottom);
}

/// The top and bottom of the height in which the text on both sides of a gap stands: what their boxes share, or both
/// boxes where they share nothing.
std::pair<int, int> heightBeside(const PixelBox& before, const PixelBox& after) {
    const int top = std::max(before.top, after.top);
    const int bottom = std::min(before.bottom, after.bottom);
    if (top < bottom)
        return {top, bottom};
    return {std::min(before.top, after.top), std::max(before.bottom, after.bottom)};
}

/// The lines of a grid from top to bottom, to find those beside a row.
class LinesByTop {
public:
    LinesByTop(const QList<TextLine>& lines, const QList<GridCell>& cells) {
        for (const GridCell& cell : cells) {
            if (cell.hasLine()) {
                placed_.push_back({&lines[cell.lineIndex], cell.row});
                tallest_ = std::max(tallest_, lines[cell.lineIndex].box.height());
            }
        }
        std::ranges::sort(placed_, {}, [](const Placed& placed) { return placed.line->box.top; });
    }

    /// Whether a line of another grid row than `gridRow` shows text between `left` and `right` within the height
    /// from `top` to `bottom`.
    bool fills(int gridRow, int left, int top, int right, int bottom) const {
        const auto first = std::ranges::lower_bound(placed_, top - tallest_, {},
                                                    [](const Placed& placed) { return placed.line->box.top; });
        for (auto placed = first; placed != placed_.end() && placed->line->box.top < bottom; ++placed) {
            if (placed->gridRow == gridRow || placed->line->box.bottom <= top)
                continue;
            // A raised or lowered figure moves by well under its height, so that a good part of it stays within the
            // row; the words of the lines above and below only reach into it with the edges of their boxes, which
            // the tall signs of a formula stretch, and do not part its runs.
            for (const TextSpan& span : placed->line->spans) {
                const int shared = std::min(span.box.bottom, bottom) - std::max(span.box.top, top);
                if (span.box.left < right && span.box.right > left && 4 * shared > span.box.height())
                    return true;
            }
        }
        return false;
    }

private:
    struct Placed {
        const TextLine* line;
        int gridRow;
    };
    std::vector<Placed> placed_;
    int tallest_ = 0;
};

}  // namespace

std::vector<FlowRow> collectFlowRows(const QList<TextLine>& lines, const QList<GridCell>& cells, double dpi) {
    std::vector<FlowRow> rows;
    std::vector<int> gridRows;
    for (const GridCell& cell : cells) {
        if (!cell.hasLine())
            continue;
        const QList<TextSpan>& spans = lines[cell.lineIndex].spans;
        for (const TextSpan& span : spans) {
            if (isWingdingsBullet(span))
                continue;
            if (gridRows.empty() || cell.row != gridRows.back()) {
                gridRows.push_back(cell.row);
                rows.push_back({.top = span.box.top, .bottom = span.box.bottom});
            }
            appendRun(rows.back(), span, &span == &spans.first(), dpi);
        }
    }

    // Where a line of another row shows text between two runs, as a figure set lower or higher does, the words around
    // it keep their places rather than close up on it. What counts is the height that the two runs share, where their
    // letters stand, not that of the whole row, which a tall sign elsewhere in it may stretch down to the next line.
    const LinesByTop byTop(lines, cells);
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<FlowRun>& runs = rows[r].runs;
        for (size_t k = 1; k < runs.size(); ++k) {
            if (runs[k].kind == FlowGap::Wide)
                continue;
            const auto [top, bottom] = heightBeside(runs[k - 1].span.box, runs[k].span.box);
            if (byTop.fills(gridRows[r], inkRight(runs[k - 1].span), top, inkLeft(runs[k].span), bottom))
                runs[k].kind = FlowGap::Wide;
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
