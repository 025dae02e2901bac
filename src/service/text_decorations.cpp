#include "service/text_decorations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/job_state.h"
#include "base/units.h"

namespace lumvex {
namespace {

/// A bar with text over less than this share of it is a rule of a table or a form, which an underline cannot replace.
constexpr double kUnderlinedShare = 0.75;
/// In font sizes. An underline has ink over all of it but the spaces between words; a rule under a row of cells has
/// the gaps between them, however many blanks the page draws there.
constexpr double kWidestBareStretch = 1.0;

struct UnderlineCandidate {
    PixelBox box{};  ///< a pixel wider than the drawing to the left, the top and the right
    fz_display_node* node = nullptr;
    std::vector<TextSpan*> spans{};  ///< those that it runs under
    double textWidth = 0;
};

// In points, for a font size in points.
double thinnestUnderline(double fontSize) {
    return 0.04 * fontSize;
}

double thickestUnderline(double fontSize) {
    return 0.1 * fontSize + 0.3;
}

float largestFontSize(const QList<TextLine>& lines) {
    float largest = 0;
    for (const TextLine& line : lines) {
        for (const TextSpan& span : line.spans)
            largest = std::max(largest, span.fontSize);
    }
    return std::trunc(largest);
}

bool isThinBar(const fz_display_node& node, double maxHeight) {
    const bool isFree = node.mark == CNodeUse::Background || node.mark == CNodeUse::Graphics;
    if (!isFree || node.inDefinition || !node.paintsPath() || node.height() > maxHeight)
        return false;
    const int elements = node.cmd == NodeCommand::FillPath ? kRectangleElements : kSegmentElements;
    return countPathElements(node.pathItems()) == elements;
}

std::vector<UnderlineCandidate> findCandidates(fz_marked_display_list& list, double maxHeight, float dpi, int yOffset) {
    const auto pixel = [dpi](double points, int shift) { return roundToPixel(points * dpi / kPointsPerInch + shift); };
    std::vector<UnderlineCandidate> candidates;
    for (fz_display_node& node : list.nodes) {
        if (isCancelled())
            break;
        if (isThinBar(node, maxHeight)) {
            const auto [x0, y0, x1, y1] = node.rect;
            candidates.push_back({{pixel(x0, -1), pixel(y0, yOffset - 1), pixel(x1, 1), pixel(y1, yOffset)}, &node});
        }
    }
    return candidates;
}

/// An underline need not run under a leading or a trailing space.
PixelBox boxWithoutOuterSpaces(const TextSpan& span) {
    PixelBox box = span.box;
    if (span.charCount() > 1 && span.text.startsWith(' '))
        box.left = span.charBoxes[1].left;
    if (span.charCount() > 1 && span.text.endsWith(' '))
        box.right = span.charBoxes[span.charCount() - 2].right;
    return box;
}

int middleOf(const PixelBox& box) {
    return box.top + box.height() / 2;
}

bool underlines(const UnderlineCandidate& candidate, const TextSpan& span, const PixelBox& text) {
    const PixelBox& bar = candidate.box;
    if (bar.left > text.left || bar.right < text.right || bar.top > text.bottom || middleOf(bar) < middleOf(text))
        return false;
    const fz_display_node& node = *candidate.node;
    return node.height() >= thinnestUnderline(span.fontSize) && node.height() <= thickestUnderline(span.fontSize) &&
           toColorByte(node.rgba.red) == span.red && toColorByte(node.rgba.green) == span.green &&
           toColorByte(node.rgba.blue) == span.blue;
}

/// The longest stretch of the bar that no letter, digit or mark of its spans stands over, in pixels.
int widestBareStretch(const UnderlineCandidate& candidate) {
    const PixelBox& bar = candidate.box;
    std::vector<std::pair<int, int>> inked;
    for (const TextSpan* span : candidate.spans) {
        for (int i = 0; i < span->charCount(); ++i) {
            if (!span->text[i].isSpace())
                inked.emplace_back(span->charBoxes[i].left, span->charBoxes[i].right);
        }
    }
    std::ranges::sort(inked);
    int widest = 0;
    int reached = bar.left;
    for (const auto& [left, right] : inked) {
        widest = std::max(widest, std::min(left, bar.right) - reached);
        reached = std::max(reached, right);
    }
    return std::max(widest, bar.right - reached);
}

bool isUnderline(const UnderlineCandidate& candidate, float dpi) {
    if (candidate.spans.empty() || candidate.textWidth < kUnderlinedShare * candidate.box.width())
        return false;
    const auto bySize = [](const TextSpan* span) { return span->fontSize; };
    const float em = std::ranges::max(candidate.spans, {}, bySize)->fontSize * dpi / kPointsPerInch;
    return widestBareStretch(candidate) <= kWidestBareStretch * em;
}

}  // namespace

void detectTextDecorations(fz_marked_display_list& list, QList<TextLine>& lines, float dpi, int yOffset) {
    auto candidates = findCandidates(list, thickestUnderline(largestFontSize(lines)), dpi, yOffset);
    for (TextLine& line : lines) {
        for (TextSpan& span : line.spans) {
            if (isCancelled())
                return;
            const PixelBox text = boxWithoutOuterSpaces(span);
            const auto found = std::ranges::find_if(candidates, [&](auto& bar) { return underlines(bar, span, text); });
            if (found != candidates.end()) {
                found->spans.push_back(&span);
                found->textWidth += span.box.width();
            }
        }
    }
    for (const UnderlineCandidate& candidate : candidates) {
        if (!isUnderline(candidate, dpi))
            continue;
        candidate.node->mark = CNodeUse::Underline;
        for (TextSpan* span : candidate.spans)
            span->underline = true;
    }
}

}  // namespace lumvex
