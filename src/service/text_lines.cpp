#include "service/text_lines.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <unordered_map>

#include "base/job_state.h"
#include "base/known_faces.h"
#include "base/units.h"
#include "base/utf8.h"
#include "pdf/glyph_text.h"
#include "pdf/pixmap.h"
#include "service/font_names.h"

namespace lumvex {
namespace {

constexpr float kOverprintShare = 0.7f;
constexpr size_t kOverprintReach = 256;  // characters; a pen that jumps further back starts a new line

/// Whether `later` repeats `earlier` in nearly the same place, which is how pages fake bold type.
bool overprints(const fz_text_char& later, const fz_text_char& earlier) {
    if (later.c != earlier.c)
        return false;
    const fz_rect& box = later.box;
    const fz_rect common = fz_intersect_rect(box, earlier.box);
    if (common.x1 - common.x0 <= kOverprintShare * (box.x1 - box.x0) ||
        common.y1 - common.y0 <= kOverprintShare * (box.y1 - box.y0))
        return false;

    // On a slanting line the upright boxes of a doubled letter cover each other too.
    const auto [dx, dy] = later.advance;
    const float moved = (box.x0 - earlier.box.x0) * dx + (box.y0 - earlier.box.y0) * dy;
    return std::abs(moved) <= (1 - kOverprintShare) * (dx * dx + dy * dy);
}

/// Each UTF-16 unit of the character gets the box.
void appendCharacter(TextSpan& span, char32_t character, const PixelBox& box) {
    appendUtf16(span.text, character);
    if (QChar::requiresSurrogates(character))
        span.charBoxes << box;
    span.charBoxes << box;
}

struct GenericChoice {
    GenericFamily generic;
    bool guessed;  ///< only the engine's guess told it
};

/// The font program's own word on serifs comes first, then a well-known family's, then the descriptor's flags and
/// the engine's guess: many subsets are flagged symbolic, and the engine takes those for serif faces.
GenericChoice genericFamilyOf(const FontKind& kind, const QString& family) {
    const std::optional<GenericFamily> known = knownGenericFamily(family);
    if (kind.fixedPitch || known == GenericFamily::Monospace)
        return {GenericFamily::Monospace, false};
    if (!kind.serifFromProgram && known)
        return {*known, false};
    return {kind.serif ? GenericFamily::Serif : GenericFamily::SansSerif, kind.serifGuessed};
}

class SpanBuilder {
public:
    SpanBuilder(const fz_rect& pageBox, const TextLineOptions& options)
        : options_(options),
          page_(fz_transform_rect(pageBox, zoomTo(options.dpi))),
          surroundings_(fz_expand_rect(page_, options.dpi)) {}

    /// Nothing for a span that shows nothing.
    std::optional<TextSpan> build(const fz_styled_text_span& source) {
        TextSpan span = blankSpanIn(*source.style);
        std::optional<PixelBox> extent;
        std::optional<PixelBox> extentWithoutSpaces;
        kept_.clear();
        for (const fz_text_char& character : source.chars) {
            // A glyph that shows no character is left to the picture of the page, and so takes no room in the text.
            const std::optional<char32_t> shown = textCharacterOf(character.c);
            if (!shown || !isOnPage(character.box) || isOverprint(character))
                continue;
            const PixelBox box = toPixels(character.box);
            extent = box.united(extent.value_or(box));
            if (*shown != ' ')
                extentWithoutSpaces = box.united(extentWithoutSpaces.value_or(box));
            appendCharacter(span, *shown, box);
            kept_.push_back(&character);
        }
        if (span.text.isEmpty() || !extentWithoutSpaces)
            return std::nullopt;
        span.box = {extent->left, extentWithoutSpaces->top, extent->right, extentWithoutSpaces->bottom};
        span.ascent = static_cast<int>(std::lround(span.box.height() * source.style->ascentShare));
        return span;
    }

private:
    bool isOnPage(const fz_rect& box) const {
        return box.x1 >= page_.x0 && box.x0 <= page_.x1 && box.y1 >= page_.y0 && box.y0 <= page_.y1;
    }

    bool isOverprint(const fz_text_char& character) const {
        const auto recent = std::span(kept_).last(std::min(kept_.size(), kOverprintReach));
        return std::ranges::any_of(recent, [&](const fz_text_char* kept) { return overprints(character, *kept); });
    }

    /// The writers' work grows with the distances on a page, so a giant glyph must not stretch them.
    PixelBox toPixels(const fz_rect& glyph) const {
        const fz_rect box = fz_intersect_rect(glyph, surroundings_);
        const double down = options_.yOffset;
        return {roundToPixel(box.x0), roundToPixel(box.y0 + down), roundToPixel(box.x1), roundToPixel(box.y1 + down)};
    }

    float pointSize(const fz_text_style& style) const {
        // The way to pixels and back must not leave 12 points at 11.999999, which would be cut to 11.
        constexpr double kStepsPerPoint = 1000;
        const double points =
            truncateToInt(style.size * kPointsPerInch / options_.dpi * kStepsPerPoint + 0.5) / kStepsPerPoint;
        return static_cast<float>(options_.integerFontSizes ? std::trunc(points) : points);
    }

    const TextSpan& blankSpanIn(const fz_text_style& style) {
        const auto [entry, isNew] = blankSpans_.try_emplace(&style);
        if (isNew) {
            const MappedFont font = mapFontName(QString::fromUtf8(style.font->name), FontFamilies::installed(),
                                                QString::fromStdString(style.kind.programFamily));
            const GenericChoice generic = genericFamilyOf(style.kind, font.family);
            entry->second = {.fontName = font.family,
                             .generic = generic.generic,
                             .genericGuessed = generic.guessed,
                             .panose = style.kind.panose,
                             .fontSize = pointSize(style),
                             .bold = font.bold || style.font->flags.fake_bold,
                             .italic = font.italic || style.font->flags.fake_italic,
                             .red = toColorByte(style.color.red),
                             .green = toColorByte(style.color.green),
                             .blue = toColorByte(style.color.blue)};
        }
        return entry->second;
    }

    TextLineOptions options_;
    fz_rect page_;
    fz_rect surroundings_;  ///< the page with an inch around it
    std::unordered_map<const fz_text_style*, TextSpan> blankSpans_;
    std::vector<const fz_text_char*> kept_;
};

}  // namespace

QList<TextLine> buildTextLines(const fz_text_page& page, const TextLineOptions& options) {
    SpanBuilder builder(page.mediabox, options);
    QList<TextLine> lines;
    for (const fz_text_block& block : page.blocks) {
        for (const fz_text_line& source : block.lines) {
            TextLine line;
            for (const fz_styled_text_span& sourceSpan : source.spans) {
                // A line may hold a great many spans, so the request to stop is read at each.
                if (isCancelled())
                    return lines;
                if (const std::optional<TextSpan> span = builder.build(sourceSpan))
                    line.spans.append(*span);
            }
            if (!line.spans.isEmpty()) {
                line.fitBoxToSpans();
                lines.append(line);
            }
        }
    }
    return lines;
}

}  // namespace lumvex
