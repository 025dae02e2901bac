#include "pdf/text_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/east_asian.h"
#include "base/word_gaps.h"
#include "pdf/device.h"
#include "pdf/face_class.h"
#include "pdf/glyph_text.h"

namespace lumvex {
namespace {

// Distances are in font sizes.
constexpr float kLineBreakDistance = 0.9f;
constexpr float kSpaceWidth = 0.2f;  // the room of a space that the text gives a gap, before the glyph after it
constexpr float kAlongBaselineCosine = 0.95f;
constexpr float kBlockReachAbove = 1.5f;
constexpr float kBlockReachBelow = 0.5f;
constexpr float kInklessSize = 0.001f;  // the engine gives a glyph without ink, such as a space, a speck for a box

constexpr int kFirstLigature = 0xFB00;
constexpr std::array<std::string_view, 7> kLigatures = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};

/// True for a character of the East Asian scripts; one beyond the basic plane is judged by the unit that opens it.
bool isEastAsianCharacter(int c) {
    constexpr int kLastBasic = 0xFFFF;
    constexpr int kLastCharacter = 0x10FFFF;
    if (c <= 0 || c > kLastCharacter)
        return false;
    return isEastAsianWide(c > kLastBasic ? QChar::highSurrogate(static_cast<uint>(c)) : static_cast<char16_t>(c));
}

/// The room that a glyph, or one of the characters it stands for, takes.
struct Place {
    fz_rect box{};
    fz_point advance{};

    /// One of `count` equal parts, cut along x.
    Place part(size_t index, size_t count) const {
        if (count == 1)
            return *this;
        const float width = box.x1 - box.x0;
        return {{box.x0 + index * width / count, box.y0, box.x0 + (index + 1) * width / count, box.y1},
                {advance.x / count, advance.y / count}};
    }
};

/// In the font's own units.
struct FontMetrics {
    float em = 1;
    float ascender = 1;
    float descender = 0;
};

/// A Type 3 font may count in any unit, such as a printer's dots. Where its widths show that, they give the em.
float type3Em(const fz_font& font) {
    constexpr size_t kGlyphs = 256;
    constexpr float kUsualWidth = 0.5f;
    constexpr float kPlausibleFactor = 8;
    float sum = 0;
    int count = 0;
    for (const float width : std::span(font.t3widths, kGlyphs)) {
        sum += std::abs(width);
        count += width != 0;
    }
    const float em = count > 0 ? sum / count / kUsualWidth : 1;
    return em > kPlausibleFactor || em < 1 / kPlausibleFactor ? em : 1;
}

/// The union of the boxes of a Type 3 font's inked glyphs, in the font's units; empty when it has none.
fz_rect type3InkBounds(fz_context* context, fz_font* font, float em) {
    constexpr int kGlyphs = 256;
    fz_rect bounds = fz_empty_rect;
    for (int glyph = 0; glyph < kGlyphs; ++glyph) {
        if (!font->t3procs[glyph])
            continue;
        const fz_rect box = callPdf(context, fz_bound_glyph, font, glyph, fz_identity);
        if (box.x1 - box.x0 > kInklessSize * em && box.y1 - box.y0 > kInklessSize * em)
            bounds = fz_union_rect(bounds, box);
    }
    return bounds;
}

FontMetrics metricsOf(fz_context* context, fz_font* font) {
    const float em = font->t3widths ? type3Em(*font) : 1;
    if (!font->ft_face && fz_is_empty_rect(font->bbox))
        return {.em = em, .ascender = em};
    FontMetrics metrics{em, fz_font_ascender(context, font), fz_font_descender(context, font)};

    // A Type 3 box that lies wholly below or above the baseline is wrong, as when a box declared upright meets a font
    // matrix that turns y over; the glyphs themselves still tell where the ink lies.
    const bool holdsBaseline = metrics.ascender > 0 && metrics.descender <= 0;
    if (font->t3procs && !holdsBaseline) {
        if (const fz_rect ink = type3InkBounds(context, font, em); !fz_is_empty_rect(ink))
            std::tie(metrics.descender, metrics.ascender) = std::pair(ink.y0, ink.y1);
    }
    return metrics;
}

/// Whether a glyph leaves no ink, as a space does. `em` is the font's em in its own units.
bool isBlank(fz_context* context, fz_font* font, int glyph, float em) {
    const fz_rect box = callPdf(context, fz_bound_glyph, font, glyph, fz_identity);
    return box.x1 - box.x0 <= kInklessSize * em && box.y1 - box.y0 <= kInklessSize * em;
}

float ascentShare(const FontMetrics& metrics) {
    const float height = metrics.ascender - metrics.descender;
    return height > 0 ? std::clamp(metrics.ascender / height, 0.f, 1.f) : 1;
}

fz_point scaled(fz_point vector, float factor) {
    return {vector.x * factor, vector.y * factor};
}

bool continuesBlock(const fz_text_block& block, const fz_text_line& line) {
    const float size = line.spans.front().style->size;
    const float down = line.box.y0 - block.box.y1;
    return down > -kBlockReachAbove * size && down < kBlockReachBelow * size && line.box.x0 <= block.box.x1 &&
           line.box.x1 >= block.box.x0 && std::abs(line.box.x0 - block.box.x0) < (block.box.x1 - block.box.x0) / 2;
}

thread_local std::size_t blockSteps = 0;

/// The blocks of a page by where their last line ends and where they start across, so that a line looks for the block
/// that it continues among those that end close above it and start near it, not among all. A block can be continued
/// only from within half its width of where it starts, so blocks are filed by the power of two over their width, and
/// a line looks in each such class only that far. Along the page's height they are filed by the unit that their
/// bottom lies in. A box that is not finite, or has no width, goes to a short list that is always looked through.
class BlockIndex {
public:
    /// The first block of `page`, in their order, that `line` continues; a new one at the end when there is none.
    fz_text_block& blockFor(fz_text_page& page, const fz_text_line& line) {
        fileNewBlocks(page);
        std::optional<int> found;
        const auto consider = [&](int index) {
            ++blockSteps;
            if ((!found || index < *found) && continuesBlock(page.blocks[index], line))
                found = index;
        };
        std::ranges::for_each(odd_, consider);
        const float size = line.spans.front().style->size;
        // The block's bottom lies between these, give or take what rounding the test in floats may shift.
        const double slack = 1 + kRounding * (std::abs(double{line.box.y0}) + 2 * std::abs(double{size}));
        const double below = std::floor(double{line.box.y0} - kBlockReachBelow * double{size} - slack);
        const double above = std::floor(double{line.box.y0} + kBlockReachAbove * double{size} + slack);
        const bool bounded = std::isfinite(below) && std::isfinite(above);
        for (const auto& [widthClass, places] : classes_) {
            const double reach = std::ldexp(1.0, widthClass - 1) * (1 + kRounding);
            const double from = double{line.box.x0} - reach;
            const double to = std::min(double{line.box.x1}, double{line.box.x0} + reach);
            auto place = bounded ? places.lower_bound({below, -INFINITY, -1}) : places.begin();
            while (place != places.end() && (!bounded || place->unit <= above)) {
                ++blockSteps;
                const double unit = place->unit;
                for (place = places.lower_bound({unit, from, -1});
                     place != places.end() && place->unit == unit && place->start <= to; ++place)
                    consider(place->block);
                place = places.lower_bound({unit, INFINITY, -1});
            }
        }
        if (found)
            return page.blocks[*found];
        page.blocks.emplace_back();
        known_ = page.blocks.size();
        filed_.emplace_back();
        return page.blocks.back();
    }

    /// Files block `index` anew after its box has grown.
    void refile(const fz_text_page& page, int index) {
        unfile(index);
        const fz_rect& box = page.blocks[index].box;
        const float width = box.x1 - box.x0;
        if (!std::isfinite(box.x0) || !std::isfinite(box.y1) || !std::isfinite(width) || !(width > 0)) {
            odd_.insert(index);
            filed_[index] = Filed{.odd = true};
            return;
        }
        int exponent = 0;
        std::frexp(width, &exponent);
        const Place place{std::floor(double{box.y1}), double{box.x0}, index};
        classes_[exponent].insert(place);
        filed_[index] = Filed{.filed = true, .widthClass = exponent, .place = place};
    }

private:
    static constexpr double kRounding = 1e-6;  // a margin over the reach, against rounding

    struct Place {
        double unit;   ///< of the page's height that the block's bottom lies in
        double start;  ///< across
        int block;
        auto operator<=>(const Place&) const = default;
    };
    struct Filed {
        bool filed = false;
        bool odd = false;
        int widthClass = 0;
        Place place{};
    };

    void unfile(int index) {
        const Filed& filed = filed_[index];
        if (filed.odd)
            odd_.erase(index);
        else if (filed.filed)
            classes_[filed.widthClass].erase(filed.place);
        filed_[index] = {};
    }

    /// Blocks that the page held before this device, or that came to it otherwise.
    void fileNewBlocks(const fz_text_page& page) {
        while (known_ < page.blocks.size()) {
            filed_.emplace_back();
            refile(page, static_cast<int>(known_++));
        }
    }

    std::map<int, std::set<Place>> classes_;  ///< by the power of two over the width
    std::set<int> odd_;
    std::vector<Filed> filed_;  ///< by block
    std::size_t known_ = 0;
};

class TextCollector : public DeviceState {
public:
    TextCollector(fz_context* context, fz_text_sheet* sheet, fz_text_page* page)
        : context_(context), sheet_(sheet), page_(page) {}

    void fillText(const fz_text* text, fz_matrix ctm, fz_colorspace* colorspace, const float* color, float alpha,
                  fz_color_params params) {
        extract(*text, ctm, toRgba(context_, colorspace, color, alpha, params));
        lastFilled_ = TextHandle::from(context_, fz_keep_text, text);
    }

    void strokeText(const fz_text* text, const fz_stroke_state*, fz_matrix ctm, fz_colorspace* colorspace,
                    const float* color, float alpha, fz_color_params params) {
        if (text != lastFilled_.get())
            extract(*text, ctm, toRgba(context_, colorspace, color, alpha, params));
    }

    void clipText(const fz_text* text, fz_matrix ctm, fz_rect) { ignoreText(text, ctm); }
    void clipStrokeText(const fz_text* text, const fz_stroke_state*, fz_matrix ctm, fz_rect) { ignoreText(text, ctm); }
    void ignoreText(const fz_text* text, fz_matrix ctm) { extract(*text, ctm, std::nullopt); }

    void finishLine() {
        owedSpace_.reset();
        standingEnd_.reset();
        lineSize_ = 0;
        if (!line_.spans.empty())
            insertLine(std::exchange(line_, {}));
    }

private:
    void insertLine(fz_text_line line) {
        fz_text_block& block = blocks_.blockFor(*page_, line);
        block.box = fz_union_rect(block.box, line.box);
        block.lines.push_back(std::move(line));
        blocks_.refile(*page_, static_cast<int>(&block - page_->blocks.data()));
    }

    void extract(const fz_text& text, const fz_matrix& ctm, const std::optional<RgbaColor>& color) {
        if (!sheet_ || !page_)
            return;
        for (const fz_text_span* span = text.head; span; span = span->next) {
            const FontMetrics& metrics = metricsFor(span->font);
            const float size = metrics.em * fz_matrix_expansion(fz_concat(span->trm, ctm));
            extractSpan(*span, ctm, metrics, fz_lookup_text_style(*span, size, metrics, color));
        }
    }

    /// The sheet keeps every font that has been measured, so none of them can give its address to another.
    const FontMetrics& metricsFor(fz_font* font) {
        const auto known = metrics_.find(font);
        return known != metrics_.end() ? known->second
                                       : metrics_.emplace(font, metricsOf(context_, font)).first->second;
    }

    FontKind kindOf(fz_font& font) const {
        const std::optional<FontKind> described = sheet_->fontKinds.find(&font);
        FontKind kind = described.value_or(
            FontKind{.fixedPitch = font.flags.is_mono != 0, .serif = font.flags.is_serif != 0, .serifGuessed = true});
        // A stand-in's tables tell of the face that stands in, not of the font.
        if (!font.flags.ft_substitute) {
            if (const std::optional<bool> serif = fontProgramSaysSerif(context_, &font))
                kind = {.fixedPitch = kind.fixedPitch, .serif = *serif, .serifFromProgram = true};
            kind.panose = fontProgramPanose(context_, &font);
        }
        if (sheet_->fontKinds.isEmbedded(&font))
            kind.programFamily = fontProgramFamily(context_, &font);
        return kind;
    }

    /// Without a colour, a style of any colour will do.
    const fz_text_style& fz_lookup_text_style(const fz_text_span& span, float size, const FontMetrics& metrics,
                                              const std::optional<RgbaColor>& color) {
        const int wmode = span.wmode;
        std::deque<fz_text_style>& styles = sheet_->styles;
        const auto found = std::find_if(styles.rbegin(), styles.rend(), [&](const fz_text_style& style) {
            return style.font.get() == span.font && style.size == size && style.wmode == wmode &&
                   (!color || style.color == *color);
        });
        if (found != styles.rend())
            return *found;
        return styles.emplace_back(fz_text_style{.id = static_cast<int>(styles.size()),
                                                 .font = FontHandle::from(context_, fz_keep_font, span.font),
                                                 .size = size,
                                                 .wmode = wmode,
                                                 .color = color.value_or(RgbaColor{}),
                                                 .ascentShare = ascentShare(metrics),
                                                 .kind = kindOf(*span.font)});
    }

    void extractSpan(const fz_text_span& span, const fz_matrix& ctm, const FontMetrics& metrics,
                     const fz_text_style& style) {
        const fz_point direction =
            fz_transform_vector(span.wmode ? fz_point{0, 1} : fz_point{1, 0}, fz_concat(span.trm, ctm));

        forEachGlyph(span, [&](const TextGlyph& glyph) {
            const fz_text_item& item = glyph.first();
            const fz_matrix trm = fz_concat({span.trm.a, span.trm.b, span.trm.c, span.trm.d, item.x, item.y}, ctm);
            const auto placeBetween = [&](float x0, float x1) {
                return Place{fz_transform_rect({x0, metrics.descender, x1, metrics.ascender}, trm),
                             scaled(direction, x1 - x0)};
            };
            crossGap({trm.e, trm.f}, direction, placeBetween(-kSpaceWidth * metrics.em, 0), style, glyph.showsCharacter,
                     item.ucs);

            const float advance = item.gid < 0 ? 0 : callPdf(context_, fz_advance_glyph, span.font, item.gid, 0);
            const Place place = placeBetween(0, advance);
            pen_ = {trm.e + place.advance.x, trm.f + place.advance.y};
            // A blank glyph that shows no character, such as a space that the font maps to nothing, stands nowhere:
            // the gap before the next glyph runs from the end of the last one that shows a character or ink.
            if (glyph.showsCharacter || (item.gid >= 0 && !isBlank(context_, span.font, item.gid, metrics.em)))
                standingEnd_ = pen_;

            for (size_t i = 0; i < glyph.items.size(); ++i)
                fz_add_text_char(glyph.items[i].ucs, place.part(i, glyph.items.size()), style);
        });
    }

    /// Starts a line when the next glyph is far from where the pen has stopped, or adds a space when it stands apart
    /// from the last glyph that stands on the page. Before a glyph that shows no character, the space waits for the
    /// next character that the text takes: the glyph itself goes to the picture.
    void crossGap(fz_point origin, fz_point direction, const Place& space, const fz_text_style& style, bool shown,
                  int next) {
        if (!pen_)
            return;
        // A raised or lowered figure is set smaller than its line, and a stacked pair steps back and down at once: the
        // step is measured in the line's own size, so that the figure stays in the line it belongs to.
        const float size = std::max(style.size, lineSize_);
        if (std::hypot(origin.x - pen_->x, origin.y - pen_->y) > size * kLineBreakDistance) {
            finishLine();
            lastChar_ = ' ';
            return;
        }
        const fz_point from = standingEnd_.value_or(*pen_);
        const fz_point gap = {origin.x - from.x, origin.y - from.y};
        const float distance = std::hypot(gap.x, gap.y);
        const bool eastAsian = isEastAsianCharacter(lastChar_) || isEastAsianCharacter(next);
        const float least = eastAsian ? kEastAsianBreakEms : kWordBreakEms;
        // The text never takes two spaces in a row: none before a space of the PDF's own.
        if (distance > style.size * least && lastChar_ != ' ' && next != ' ' && !line_.spans.empty()) {
            // A step back is no gap: it sets an accent, or prints a letter again to embolden it.
            const fz_point along = fz_normalize_vector(direction);
            if (gap.x * along.x + gap.y * along.y <= kAlongBaselineCosine * distance)
                return;
            if (shown)
                append(' ', space, style);
            else
                owedSpace_ = space;
        }
    }

    void fz_add_text_char(int c, const Place& place, const fz_text_style& style) {
        if (c >= kFirstLigature && c < kFirstLigature + std::ssize(kLigatures)) {
            const std::string_view letters = kLigatures[c - kFirstLigature];
            for (size_t i = 0; i < letters.size(); ++i)
                append(letters[i], place.part(i, letters.size()), style);
        } else if (const std::optional<char32_t> character = textCharacterOf(c)) {
            append(static_cast<int>(*character), place, style);
        }
    }

    void append(int c, const Place& place, const fz_text_style& style) {
        if (const std::optional<Place> owed = std::exchange(owedSpace_, std::nullopt); owed && c != ' ')
            append(' ', *owed, style);
        if (line_.spans.empty() || line_.spans.back().style != &style)
            line_.spans.push_back({.style = &style});
        fz_styled_text_span& span = line_.spans.back();
        span.chars.push_back({.box = place.box, .advance = place.advance, .c = c, .color = style.color});
        span.box = fz_union_rect(span.box, place.box);
        line_.box = fz_union_rect(line_.box, place.box);
        lineSize_ = std::max(lineSize_, style.size);
        lastChar_ = c;
    }

    fz_context* context_;
    fz_text_sheet* sheet_;
    fz_text_page* page_;
    fz_text_line line_;
    std::optional<fz_point> pen_;          ///< where the next glyph is expected
    std::optional<fz_point> standingEnd_;  ///< where the last glyph that shows a character or ink ended on this line
    int lastChar_ = ' ';                   ///< the last one that the text took
    float lineSize_ = 0;                   ///< the largest size of the characters of this line
    std::optional<Place> owedSpace_;       ///< a gap before glyphs without a character that followed that one
    TextHandle lastFilled_;
    std::unordered_map<const fz_font*, FontMetrics> metrics_;
    BlockIndex blocks_;
};

}  // namespace

std::size_t blockSearchStepsForTest() {
    return blockSteps;
}

DeviceHandle fz_new_text_device(fz_context* context, fz_text_sheet* sheet, fz_text_page* page) {
    DeviceHandle device = fz_new_device(context, std::make_unique<TextCollector>(context, sheet, page));
    device->fill_text = kSlot<&TextCollector::fillText>;
    device->stroke_text = kSlot<&TextCollector::strokeText>;
    device->clip_text = kSlot<&TextCollector::clipText>;
    device->clip_stroke_text = kSlot<&TextCollector::clipStrokeText>;
    device->ignore_text = kSlot<&TextCollector::ignoreText>;
    device->close_device = kSlot<&TextCollector::finishLine>;
    asExtended(device.get())->flush = kSlot<&TextCollector::finishLine>;
    return device;
}

}  // namespace lumvex
