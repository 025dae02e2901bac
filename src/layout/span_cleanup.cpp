#include "layout/span_cleanup.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/job_state.h"

namespace lumvex {
namespace {

// In pixels.
constexpr int kSameRow = 9;         // spans whose tops or bottoms are this close stand on one row
constexpr int kSlightOverlap = 11;  // on one row, an overlap up to this is tight spacing, not a second print
constexpr int kSideBySide = 7;      // on different rows, spans that overlap up to this only meet

void removeSpans(QList<TextLine>& lines, auto isUnwanted) {
    for (int i = lines.size() - 1; i >= 0; --i) {
        QList<TextSpan>& spans = lines[i].spans;
        spans.erase(std::remove_if(spans.begin(), spans.end(), isUnwanted), spans.end());
        if (spans.isEmpty())
            lines.removeAt(i);
        else
            lines[i].fitBoxToSpans();
    }
}

bool isSameSpanStyle(const TextSpan& a, const TextSpan& b) {
    return a.fontName == b.fontName && a.fontSize == b.fontSize && a.red == b.red && a.green == b.green &&
           a.blue == b.blue;
}

/// Replaces the characters of `first` that lie under `second` with all of `second`. Returns false, and changes
/// nothing, when `second` does not repeat those characters.
bool appendSpanText(TextSpan& first, const TextSpan& second) {
    const int seam = second.charBoxes.first().left;
    int kept = first.charCount();
    while (kept > 0 && first.charBoxes[kept - 1].left != seam && first.charBoxes[kept - 1].right > seam)
        --kept;
    if (kept > 0 && first.charBoxes[kept - 1].left == seam)
        kept -= kept > 1 && first.text.at(kept - 1).isLowSurrogate() ? 2 : 1;
    if (!second.text.contains(first.text.midRef(kept).trimmed()))
        return false;

    first.text = first.text.left(kept) + second.text;
    first.charBoxes = first.charBoxes.mid(0, kept) + second.charBoxes;
    return true;
}

void resolveNested(TextSpan& inner, TextSpan& outer) {
    if (!outer.text.contains(inner.text)) {
        inner.mark = TextMark::Settled;
        return;
    }
    // Printing text again a little aside is how a page fakes bold type.
    if (inner.box.left != outer.box.left || inner.box.top != outer.box.top)
        outer.bold = true;
    inner.mark = TextMark::Deleted;
}

void resolveOnOneRow(TextSpan& left, TextSpan& right) {
    const bool slight = left.box.right - right.box.left <= kSlightOverlap;
    if (!slight && isSameSpanStyle(left, right) && appendSpanText(left, right)) {
        left.box.right = right.box.right;
        right.mark = TextMark::Deleted;
    } else if (!slight && left.text.contains(right.text)) {
        right.mark = TextMark::Deleted;
    } else {
        left.box.right = right.box.left;
    }
}

void resolveOnDifferentRows(TextSpan& first, TextSpan& second) {
    PixelBox& a = first.box;
    PixelBox& b = second.box;
    const auto middle = [](const PixelBox& box) { return box.top + box.height() / 2; };
    if (b.top > middle(a))
        a.bottom = b.top - 1;
    else if (a.top > middle(b))
        b.bottom = a.top - 1;
    else if (std::abs(a.left - b.right) > kSideBySide && std::abs(a.right - b.left) > kSideBySide)
        second.mark = TextMark::Settled;
    else if (a.left < b.left)
        a.right = b.left - 1;
    else
        b.right = a.left - 1;
}

/// `first` belongs to the earlier line.
void resolveSpanPair(TextSpan& first, TextSpan& second) {
    const PixelBox& a = first.box;
    const PixelBox& b = second.box;
    if (b.contains(a))
        resolveNested(first, second);
    else if (a.contains(b))
        resolveNested(second, first);
    else if (!a.overlaps(b))
        return;
    else if (std::abs(a.top - b.top) > kSameRow && std::abs(a.bottom - b.bottom) > kSameRow)
        resolveOnDifferentRows(first, second);
    else if (a.left < b.left)
        resolveOnOneRow(first, second);
    else
        resolveOnOneRow(second, first);
}

void resolveLinePair(TextLine& earlier, TextLine& later) {
    for (TextSpan& first : earlier.spans) {
        if (first.mark != TextMark::Live)
            continue;
        for (TextSpan& second : later.spans) {
            if (second.mark == TextMark::Live)
                resolveSpanPair(first, second);
            if (first.mark == TextMark::Deleted)
                break;
        }
    }
}

}  // namespace

void removeBlankSpans(QList<TextLine>& lines) {
    removeSpans(lines, [](const TextSpan& span) { return QStringView(span.text).trimmed().isEmpty(); });
}

void removeDuplicateSpans(QList<TextLine>& lines) {
    // Resolving never makes a span taller, so lines whose spans start out at different heights cannot meet.
    std::vector<PixelBox> extents;
    for (const TextLine& line : std::as_const(lines))
        extents.push_back(boundingBox(line.spans));

    for (int i = 0; i < lines.size() && !isCancelled(); ++i) {
        for (int k = i + 1; k < lines.size(); ++k) {
            const bool level = extents[i].top <= extents[k].bottom && extents[k].top <= extents[i].bottom;
            if (level && lines[k].mark != TextMark::Deleted)
                resolveLinePair(lines[i], lines[k]);
        }
    }
    removeSpans(lines, [](const TextSpan& span) { return span.mark == TextMark::Deleted; });
}

}  // namespace lumvex
