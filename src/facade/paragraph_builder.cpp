#include "facade/paragraph_builder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/units.h"

namespace lumvex {
namespace {

constexpr double kTextDpi = 300;
/// How far one tab takes the text: a shade under `kDefaultTabSize`.
constexpr double kTabPoints = 1.1995968;
constexpr double kTabPixels = kTextDpi * kTabPoints / kPointsPerInch;
/// A line that begins further than this from the text before it gets a stop of its own: about the space between two
/// columns.
constexpr double kStopGapPixels = kTextDpi * 8 / kPointsPerInch;
/// A filler ends this many twips early, and is left out unless it is higher than that.
constexpr float kFillerSlack = 20;

}  // namespace

ParagraphBuilder::ParagraphBuilder(CDocumentBase& document, CFrameInfo& frame, const ParagraphRules& rules, int top)
    : document_(document), frame_(frame), rules_(rules), stack_(static_cast<float>(twipsOf(top)), rules.minHeight) {}

void ParagraphBuilder::addRows(const QList<TextLine>& lines, const QList<GridCell>& cells) {
    const auto wholeTwipsOf = [this](int pixels) { return static_cast<float>(std::trunc(twipsOf(pixels))); };
    for (const FlowRow& row : collectFlowRows(lines, cells)) {
        const std::optional<std::vector<int>> stops = rules_.stopsAtRuns ? tabStopsOf(row) : std::nullopt;
        CLineInfo paragraph;
        for (const FlowRun& run : row.runs)
            addRun(paragraph, run, stops.has_value());
        const ParagraphStack::Placement placement = stack_.place(wholeTwipsOf(row.top), wholeTwipsOf(row.bottom));
        if (placement.spacer)
            flushParagraph({}, *placement.spacer);
        CParaAtt attributes = placement.paragraph;
        for (const int stop : stops.value_or(std::vector<int>{}))
            attributes.insertTab(stop, 0, TabKind::Left);
        flushParagraph(std::move(paragraph), attributes);
    }
}

void ParagraphBuilder::fillTo(int bottom) {
    const float end = static_cast<float>(twipsOf(bottom)) - kFillerSlack;
    if (end - stack_.bottom() > kFillerSlack)
        flushParagraph({}, stack_.fillTo(end));
}

double ParagraphBuilder::twipsOf(double pixels) const {
    return pixels * rules_.scale * kTwipsPerInch / kTextDpi;
}

/// Text can stand miles beside its page, so the tabs end at the page's edge. Beyond it, one tab keeps two runs apart.
int ParagraphBuilder::tabsBefore(const FlowRun& run) const {
    const double pageWidth = document_.currentPage->getWidth() * kTextDpi / kTwipsPerInch;
    const double room = pageWidth - std::max(run.span.box.left - run.gap, 0) * rules_.scale;
    return truncateToInt(std::min(run.gap * rules_.scale, std::max(room, kTabPixels)) / kTabPixels);
}

/// A stop where each line of the row begins after a gap of at least one default stop. Nothing when a line has such a
/// gap within it: a stop clears the default ones left of it, and where the reader's font sets the text before a stop
/// wider, the tab runs on to the next stop, which may lie a column further. Nothing either when the paragraph has too
/// few slots, or when the stops do not lie apart from left to right within the page.
std::optional<std::vector<int>> ParagraphBuilder::tabStopsOf(const FlowRow& row) const {
    std::vector<int> stops;
    const int pageWidth = document_.currentPage->getWidth();
    for (const FlowRun& run : row.runs) {
        // Where the gap is narrower than one default stop, the run follows the text before it without a tab.
        if (tabsBefore(run) == 0)
            continue;
        if (!run.startsLine)
            return std::nullopt;
        // Lines so close that a font a shade wider would carry the tab past the stop are left to the default ones.
        if (run.gap * rules_.scale < kStopGapPixels)
            return std::nullopt;
        const int position = truncateToInt(twipsOf(run.span.box.left));
        if (position <= (stops.empty() ? 0 : stops.back()) || position >= pageWidth ||
            stops.size() == CParaAtt::kMaxTabs)
            return std::nullopt;
        stops.push_back(position);
    }
    return stops;
}

void ParagraphBuilder::addRun(CLineInfo& paragraph, const FlowRun& run, bool atStop) {
    CFontInfo font = fontOf(run.span);
    font.size = static_cast<float>(font.size * rules_.scale);
    const int attributes = document_.addTextAttr({font});
    if (run.gap > 0) {
        const int tabs = atStop ? std::min(tabsBefore(run), 1) : tabsBefore(run);
        paragraph.addRun(run.startsLine ? rules_.defaultTextAttr : attributes, QString(tabs, u'\t'));
    }
    paragraph.addRun(attributes, run.span.text);
}

/// A reader whose font sets a line a shade wider than the page drew it would wrap the line, and every later line would
/// drift down by one. Allowed to run on past the right edge, the line stays whole.
void ParagraphBuilder::flushParagraph(CLineInfo paragraph, CParaAtt attributes) {
    attributes.rightIndent = -document_.currentPage->getWidth();
    paragraph.setParaAttIndex(document_.addParaAtt(attributes));
    frame_.addLine(std::move(paragraph));
}

}  // namespace lumvex
