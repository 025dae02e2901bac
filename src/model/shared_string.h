#pragma once

#include <QString>
#include <vector>

#include "model/font_info.h"
#include "page/text_line.h"

namespace lumvex {

/// A stretch of a cell's text in one font.
struct RichRun {
    QString text{};
    CFontInfo font{};
    float width = 0;  ///< points that its letters took on the page, from the first; 0 where that is left to the reader
    /// A word ends before it, though nothing shows between it and the run before it (`endsWordBetween`).
    bool wordEnds = false;

    bool operator==(const RichRun&) const = default;
};

/// The rich text of a cell. Two are equal when they read and look the same, wherever their lines stood.
struct CSharedString {
    std::vector<RichRun> runs{};

    /// Makes one run of each span of `line`, which is in pixels at `dpi`. A span that follows the one before it on the
    /// same level gets one blank in front for each point between them, counted at 300 dpi; one that touches it where a
    /// word ends is marked so. With `keepsWidths` each run keeps the width of its letters. Without a `dpi` no word ends
    /// between touching spans and no run keeps its width.
    void set(const TextLine& line, float dpi = 0, bool keepsWidths = false);

    bool operator==(const CSharedString&) const = default;
};

uint qHash(const CSharedString& string);

}  // namespace lumvex
