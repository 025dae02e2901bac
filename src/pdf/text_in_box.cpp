/*
 * Draws a line of glyphs scaled to the shorter side of a target box and turned by an angle. The
 * glyphs are rendered once to measure their ink, then the caller's text items are overwritten with
 * centred positions, and last the text is filled through a matrix. Both boxes are read only by
 * `x1` and `y1`, so they count as starting at zero.
 */
#include "pdf/text_in_box.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "pdf/handles.h"

namespace lumvex {
namespace {

constexpr int kSpaceGlyph = 3;
constexpr int kSpaceAdvance = 20;
constexpr int kLetterSpacing = 2;

/// The size of a line of glyphs that are set by their ink, in pixels.
struct LineMeasure {
    // One entry for each item, even one that takes no room, since `centerInLayout` reads them by
    // item index.
    std::vector<int> advances{};
    int64_t width = 0;
    int height = 0;
};

LineMeasure measure(fz_context* context, const fz_text_span& span, const fz_matrix& ctm) {
    LineMeasure line;
    for (const fz_text_item& item : std::span(span.items, span.len)) {
        int advance = item.gid == kSpaceGlyph ? kSpaceAdvance : 0;
        if (item.gid >= 0 && item.gid != kSpaceGlyph) {
            fz_matrix trm = fz_concat({span.trm.a, span.trm.b, span.trm.c, span.trm.d, 0, span.items[0].y}, ctm);
            if (const auto glyph = PixmapHandle::from(context, fz_render_glyph_pixmap, span.font, item.gid, &trm,
                                                      &fz_infinite_irect, fz_text_aa_level(context))) {
                // Two glyphs 10 wide with a space between them make 12 + 20 + 12 = 44.
                advance = glyph->w + kLetterSpacing;
                line.height = std::max(line.height, glyph->h);
            }
        }
        line.advances.push_back(advance);
        line.width += advance;
    }
    return line;
}

void centerInLayout(fz_text_span& span, const LineMeasure& line, const fz_irect& layout) {
    // In a layout 100 wide, a line of 44 starts at 28, and its next items stand at 40 and 60.
    int64_t x = (layout.x1 - line.width) / 2;
    for (int i = 0; i < span.len; ++i) {
        span.items[i].x = static_cast<float>(x);
        span.items[i].y = static_cast<float>((layout.y1 - line.height) / 2);
        x += line.advances[i];
    }
}

/// Scales and turns the layout box and puts its centre on the target's.
fz_matrix placeOnTarget(const fz_irect& layout, const fz_irect& target, double scale, double angle) {
    const auto halfOf = [](double length) { return static_cast<float>(std::trunc(length / 2)); };
    const fz_matrix rotation = fz_rotate(static_cast<float>(angle));
    // The shift is applied after scaling and turning, so it needs the centre as those two leave
    // it.
    const fz_point center = fz_transform_point({halfOf(layout.x1 * scale), halfOf(layout.y1 * scale)}, rotation);
    const auto factor = static_cast<float>(scale);
    return fz_concat(fz_concat(fz_scale(factor, factor), rotation),
                     fz_translate(halfOf(target.x1) - center.x, halfOf(target.y1) - center.y));
}

}  // namespace

void fz_draw_device_text_in_box(fz_context* context, fz_device* drawDevice, fz_text* text, fz_matrix ctm,
                                fz_colorspace* colorspace, const float* color, float alpha, fz_irect target,
                                fz_irect layout, double angle) {
    if (!text->head)
        return;
    const LineMeasure line = measure(context, *text->head, ctm);
    // Also covers a span without items, and keeps the division below from meeting zero.
    if (line.width == 0)
        return;
    centerInLayout(*text->head, line, layout);

    const double scale = std::min(target.x1, target.y1) / static_cast<double>(line.width);
    callPdf(context, fz_fill_text, drawDevice, text, fz_concat(ctm, placeOnTarget(layout, target, scale, angle)),
            colorspace, color, alpha, fz_default_color_params);
}

}  // namespace lumvex
