#pragma once

#include <QList>
#include <cstddef>

#include "page/text_line.h"
#include "pdf/display_list.h"

namespace lumvex {

/// Underlines the letters of each span that a thin rectangle or line of its own colour runs under, along its lower
/// half, and marks that drawing so that it leaves the background, unless it is much longer than the text over it or
/// runs for more than an em under no letter, as a rule under a row of cells does. Drawings that continue each other
/// along one line count as one. A span of which a bar underlines only some letters is cut at the bar's ends into
/// spans of its style, where those ends lie between words. The lines are in pixels at `dpi` and have been moved down
/// by `yOffset`. Stops early in a cancelled job. Finding the bars under a span costs about log² N steps for N bars,
/// and one for each bar that reaches across it at about the height of its lower half.
void detectTextDecorations(fz_marked_display_list& list, QList<TextLine>& lines, float dpi, int yOffset);

/// A seam for tests, which compare the work of two pages: the steps that finding the bars under each span has taken on
/// this thread so far (nodes of its trees visited, steps of the searches within them, and bars met).
size_t underlineSearchStepsForTest();

}  // namespace lumvex
