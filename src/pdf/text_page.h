#pragma once

#include <deque>
#include <vector>

#include "pdf/color.h"
#include "pdf/font_kinds.h"
#include "pdf/handles.h"

// The text of a page as the text device collects it. Boxes and sizes are in that device's space.

namespace lumvex {

struct fz_text_style {
    int id = 0;  ///< the style's index in its sheet
    FontHandle font{};
    float size = 1;
    int wmode = 0;  ///< 0 horizontal, 1 vertical
    RgbaColor color{};
    float ascentShare = 1;  ///< the part of a glyph's box, from its top, that lies above the baseline
    FontKind kind{};        ///< from the font program's tables and the font's descriptor, else from the engine
};

/// The styles of a page in order of creation. They keep their addresses.
struct fz_text_sheet {
    std::deque<fz_text_style> styles{};
    PageFontKinds fontKinds{};  ///< of the page whose text the sheet styles
};

struct fz_text_char {
    fz_rect box = fz_empty_rect;
    fz_point advance{};  ///< how far the character moves the pen, and which way
    int c = 0;           ///< its Unicode value
    RgbaColor color{};
};

/// Characters in one style.
struct fz_styled_text_span {
    fz_rect box = fz_empty_rect;
    std::vector<fz_text_char> chars{};
    const fz_text_style* style = nullptr;  ///< in the sheet
};

struct fz_text_line {
    fz_rect box = fz_empty_rect;
    std::vector<fz_styled_text_span> spans{};
};

/// Lines that stand one below the other.
struct fz_text_block {
    fz_rect box = fz_empty_rect;
    std::vector<fz_text_line> lines{};
};

/// No block, line or span of a page is empty.
struct fz_text_page {
    fz_rect mediabox{};  ///< in points
    std::vector<fz_text_block> blocks{};
};

}  // namespace lumvex
