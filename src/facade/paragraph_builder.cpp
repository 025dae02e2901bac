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
/// A filler ends this many twips early, and is left out unless it is higher than that.
constexpr float kFillerSlack = 20;

}  // namespace

ParagraphBuilder::ParagraphBuilder(CDocumentBase& document, CFrameInfo& frame, const ParagraphRules& rules, int top)
    : document_(document), frame_(frame), rules_(rules), stack_(static_cast<float>(twipsOf(top)), rules.minHeight) {}

void ParagraphBuilder::addRows(const QList<TextLine>& lines, const QList<GridCell>& cells) {
    const auto wholeTwipsOf = [this](int pixels) { return static_cast<float>(std::trunc(twipsOf(pixels))); };
    for (const FlowRow& row : collectFlowRows(lines, cells)) {
        CLineInfo paragraph;
        for (const FlowRun& run : row.runs)
            addRun(paragraph, run);
        const ParagraphStack::Placement placement = stack_.place(wholeTwipsOf(row.top), wholeTwipsOf(row.bottom));
        if (placement.spacer)
            flushParagraph({}, *placement.spacer);
        flushParagraph(std::move(paragraph), placement.paragraph);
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

void ParagraphBuilder::addRun(CLineInfo& paragraph, const FlowRun& run) {
    CFontInfo font = fontOf(run.span);
    font.size = static_cast<float>(font.size * rules_.scale);
    const int attributes = document_.addTextAttr({font});
    if (run.gap > 0)
        paragraph.addRun(run.startsLine ? rules_.defaultTextAttr : attributes, QString(tabsBefore(run), u'\t'));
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
