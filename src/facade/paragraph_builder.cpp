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

float twipsOf(double pixels) {
    return static_cast<float>(pixels * kTwipsPerInch / kTextDpi);
}

float wholeTwipsOf(double pixels) {
    return static_cast<float>(std::trunc(pixels * kTwipsPerInch / kTextDpi));
}

/// Text can stand miles beside its page, so the tabs end at the page's edge. Beyond it, one tab keeps two runs apart.
int tabsBefore(const FlowRun& run, const CPageInfo& page) {
    const double pageWidth = page.getWidth() * kTextDpi / kTwipsPerInch;
    const double room = pageWidth - std::max(run.span.box.left - run.gap, 0);
    return truncateToInt(std::min<double>(run.gap, std::max(room, kTabPixels)) / kTabPixels);
}

}  // namespace

ParagraphBuilder::ParagraphBuilder(CDocumentBase& document, CFrameInfo& frame, const ParagraphRules& rules, int top)
    : document_(document),
      frame_(frame),
      defaultTextAttr_(rules.defaultTextAttr),
      stack_(twipsOf(top), rules.minHeight) {}

void ParagraphBuilder::addRows(const QList<TextLine>& lines, const QList<GridCell>& cells) {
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
    const float end = twipsOf(bottom) - kFillerSlack;
    if (end - stack_.bottom() > kFillerSlack)
        flushParagraph({}, stack_.fillTo(end));
}

void ParagraphBuilder::addRun(CLineInfo& paragraph, const FlowRun& run) {
    const int attributes = document_.addTextAttr({fontOf(run.span)});
    if (run.gap > 0)
        paragraph.addRun(run.startsLine ? defaultTextAttr_ : attributes,
                         QString(tabsBefore(run, *document_.currentPage), u'\t'));
    paragraph.addRun(attributes, run.span.text);
}

void ParagraphBuilder::flushParagraph(CLineInfo paragraph, const CParaAtt& attributes) {
    paragraph.setParaAttIndex(document_.addParaAtt(attributes));
    frame_.addLine(std::move(paragraph));
}

}  // namespace lumvex
