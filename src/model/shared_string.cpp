/*
 * Turns the spans of a text line into the runs of a string, one run for each span with its own
 * font. A gap between neighbouring spans becomes blanks in front of the later run or, when it
 * yields none, possibly a word end flagged on that run.
 */
#include "model/shared_string.h"

#include <algorithm>

#include "base/pool.h"
#include "base/units.h"
#include "model/text_flow.h"

namespace lumvex {
namespace {

constexpr float kPixelsPerBlank = 300.0f / 72.0f;
/// The points across the widest page that PDF allows. Text placed far outside a page must not cost gigabytes.
constexpr int kMaxBlanks = 14'400;

int verticalMiddle(const PixelBox& box) {
    return (box.top + box.bottom) / 2;
}

// Spans count as neighbours only when their vertical middles are equal. A gap of 50 pixels gives
// 12 blanks; touching or overlapping boxes give none.
int blanksBetween(const PixelBox& previous, const PixelBox& next) {
    if (verticalMiddle(previous) != verticalMiddle(next) || previous.right >= next.left)
        return 0;
    return std::min(roundToPixel((next.left - previous.right) / double{kPixelsPerBlank}), kMaxBlanks);
}

}  // namespace

void CSharedString::set(const TextLine& line, float dpi, bool keepsWidths) {
    runs.clear();
    const TextSpan* previous = nullptr;
    for (const TextSpan& span : line.spans) {
        const int blanks = previous ? blanksBetween(previous->box, span.box) : 0;
        // Tested only where no blank was added and neither text has a space at the joint, so that
        // a word break is not marked twice.
        const bool endsWord = blanks == 0 && previous && dpi > 0 && !previous->text.endsWith(u' ') &&
                              !span.text.startsWith(u' ') && endsWordBetween(*previous, span, dpi);
        const float width = keepsWidths && dpi > 0
                                ? static_cast<float>(fromFirstLetter(span).box.width() * double{kPointsPerInch} / dpi)
                                : 0.f;
        runs.push_back({QString(blanks, u' ') + span.text, fontOf(span), width, endsWord});
        previous = &span;
    }
}

// Each run is hashed together with the result so far, so their order counts. Widths and word ends
// are left out.
uint qHash(const CSharedString& string) {
    uint hash = 0;
    for (const RichRun& run : string.runs)
        hash = hashFields(hash, run.text, run.font);
    return hash;
}

}  // namespace lumvex
