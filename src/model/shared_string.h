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

    bool operator==(const RichRun&) const = default;
};

/// The rich text of a cell. Two are equal when they read and look the same, wherever their lines stood.
struct CSharedString {
    std::vector<RichRun> runs{};

    /// Makes one run of each span of `line`. A span that follows the one before it on the same level gets one blank in
    /// front for each point between them, counted at 300 dpi.
    void set(const TextLine& line);

    bool operator==(const CSharedString&) const = default;
};

uint qHash(const CSharedString& string);

}  // namespace lumvex
