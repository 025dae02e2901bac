#include "layout/span_cleanup.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "base/job_state.h"

namespace lumvex {
namespace {

thread_local std::size_t stepsTaken = 0;

/// The steps that settling the lines may take for each line and each halving of their list. Ordinary pages, text
/// printed a hundred times over among them, take less than a third of it.
constexpr std::size_t kStepsPerLineAndLevel = 16;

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

/// Where a line's live spans may reach, and one pixel more across, since trimming may leave a box one pixel inside out.
/// Up and down it is where the line started: settling never makes a span taller. Across a span grows when it takes
/// in one that it overlaps, so the reach follows the spans.
struct Reach {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool isEmpty() const { return left > right; }
    bool meets(const Reach& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    Reach united(const Reach& other) const {
        if (isEmpty())
            return other;
        if (other.isEmpty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

/// The lines after the one being settled whose spans may still meet it, in a tree over their order that keeps where
/// each part of the list may reach, so that the next of them to meet a line is found in about log N steps.
class LaterLines {
public:
    explicit LaterLines(const QList<TextLine>& lines) : lines_(lines) {
        while (leaves_ < lines.size())
            leaves_ *= 2;
        tree_.resize(2 * static_cast<std::size_t>(leaves_));
        extents_.resize(static_cast<std::size_t>(lines.size()));
        taken_.assign(static_cast<std::size_t>(lines.size()), false);
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines[i].spans.isEmpty()) {
                const PixelBox extent = boundingBox(lines[i].spans);
                extents_[i] = {extent.left, extent.top, extent.right, extent.bottom};
            }
            update(i);
        }
    }

    /// Takes line `i` out for good: it is settled with the lines after it, and no line after it meets it again.
    void take(int i) {
        taken_[i] = true;
        set(i, Reach{});
    }

    /// Follows the live spans of line `i`; a line without any is taken out, as is one marked for removal, which is
    /// settled with the lines after it but never with those before it.
    void update(int i) {
        if (!taken_[i])
            set(i, lines_[i].mark == TextMark::Deleted ? Reach{} : reachOf(i));
    }

    /// The first line from `from` on whose reach meets that of line `i`, or -1.
    int firstMeeting(int i, int from) const { return first(1, 0, leaves_, from, reachOf(i)); }

private:
    Reach reachOf(int i) const {
        Reach reach;
        const Reach& extent = extents_[i];
        for (const TextSpan& span : lines_[i].spans) {
            if (span.mark == TextMark::Live) {
                const PixelBox box = span.box.normalized();
                reach = reach.united({box.left - 1, extent.top, box.right + 1, extent.bottom});
            }
        }
        return reach;
    }

    void set(int i, const Reach& reach) {
        std::size_t node = static_cast<std::size_t>(leaves_ + i);
        tree_[node] = reach;
        for (node /= 2; node > 0; node /= 2) {
            ++stepsTaken;
            tree_[node] = tree_[2 * node].united(tree_[2 * node + 1]);
        }
    }

    int first(std::size_t node, int from, int to, int wantedFrom, const Reach& wanted) const {
        if (to <= wantedFrom || wanted.isEmpty() || tree_[node].isEmpty() || !tree_[node].meets(wanted))
            return -1;
        ++stepsTaken;
        if (to - from == 1)
            return from;
        const int middle = from + (to - from) / 2;
        const int found = first(2 * node, from, middle, wantedFrom, wanted);
        return found >= 0 ? found : first(2 * node + 1, middle, to, wantedFrom, wanted);
    }

    const QList<TextLine>& lines_;
    int leaves_ = 1;
    std::vector<Reach> tree_;
    std::vector<Reach> extents_;  ///< by line, where it starts out
    std::vector<bool> taken_;
};

}  // namespace

void removeBlankSpans(QList<TextLine>& lines) {
    removeSpans(lines, [](const TextSpan& span) { return QStringView(span.text).trimmed().isEmpty(); });
}

void removeDuplicateSpans(QList<TextLine>& lines) {
    // The tree finds each line that may meet another in about log N steps, but a crafted page can lay its lines out so
    // that groups of them seem to meet a line that none of them meets. Past this budget the lines not yet settled keep
    // their spans as they are.
    const auto count = static_cast<std::size_t>(lines.size());
    const std::size_t budget = stepsTaken + kStepsPerLineAndLevel * count * (std::bit_width(count) + 1);
    LaterLines later(lines);
    for (int i = 0; i < lines.size() && stepsTaken < budget && !isCancelled(); ++i) {
        later.take(i);
        // Each pair is settled in the order of the lines, as every pair of level lines would be, but only where they
        // can meet: a span that meets another one is taken away, or trimmed until they no longer overlap.
        for (int k = later.firstMeeting(i, i + 1); k >= 0 && stepsTaken < budget; k = later.firstMeeting(i, k + 1)) {
            ++stepsTaken;
            resolveLinePair(lines[i], lines[k]);
            later.update(k);
        }
    }
    removeSpans(lines, [](const TextSpan& span) { return span.mark == TextMark::Deleted; });
}

std::size_t duplicateSearchStepsForTest() {
    return stepsTaken;
}

}  // namespace lumvex
