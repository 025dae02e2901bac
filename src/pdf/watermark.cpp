#include "pdf/watermark.h"

#include <algorithm>
#include <array>

#include "base/job_state.h"
#include "pdf/document.h"
#include "pdf/draw_device.h"

namespace lumvex {
namespace {

/// Characters whose glyphs follow each other in the templates' fonts.
struct GlyphRange {
    char16_t first = 0;
    char16_t last = 0;
    int firstGlyph = 0;

    bool contains(QChar c) const { return c.unicode() >= first && c.unicode() <= last; }
};

constexpr GlyphRange kHan = {0x4E00, 0x9FA5, 1424};
constexpr GlyphRange kHangul = {0xAC00, 0xD7A3, 22326};
constexpr std::array<GlyphRange, 6> kGlyphRanges = {{
    {0x0020, 0x007E, 3},
    {0x007F, 0x007F, 2},
    {0x3041, 0x3093, 929},   // Hiragana
    {0x30A1, 0x30F6, 1019},  // Katakana
    kHan,
    kHangul,
}};

QString templateNameFor(const QString& text) {
    const auto first = std::ranges::find_if(text, [](QChar c) { return kHan.contains(c) || kHangul.contains(c); });
    return first != text.end() && kHangul.contains(*first) ? "watermark_kor.pdf" : "watermark_chn.pdf";
}

TextHandle setInFontOf(fz_context* context, const fz_text_span& model, const QString& characters) {
    fz_matrix trm = model.trm;
    trm.f = model.items[0].y;
    auto text = TextHandle::from(context, fz_new_text);
    for (const QChar c : characters) {
        const auto range = std::ranges::find_if(kGlyphRanges, [&](const GlyphRange& r) { return r.contains(c); });
        if (range != kGlyphRanges.end()) {
            callPdf(context, fz_show_glyph, text.get(), model.font, trm, range->firstGlyph + c.unicode() - range->first,
                    c.unicode(), model.wmode, 0, FZ_BIDI_LTR, FZ_LANG_UNSET);
        }
    }
    return text;
}

void stamp(fz_context* context, fz_pixmap& pixmap, const QString& templatePath, const Watermark& watermark) {
    const DocumentHandle document = openPdf(context, templatePath);
    const PageHandle page = loadPage(document, 1);
    fz_marked_display_list list = recordPage(page);

    // The pixmap belongs to another context, so this one draws on a view of its samples.
    const auto view = PixmapHandle::from(context, fz_new_pixmap_with_data, fz_device_rgb(context), pixmap.w, pixmap.h,
                                         nullptr, pixmap.alpha, static_cast<int>(pixmap.stride), pixmap.samples);
    const DeviceHandle device = fz_new_extended_draw_device(context, *view);
    fz_stamp_watermark_text(context, list, *device, {0, 0, pixmap.w, pixmap.h}, fz_round_rect(boundPage(page)),
                            watermark);
    callPdf(context, fz_close_device, device.get());
}

}  // namespace

void stampWatermarkFromTemplate(fz_pixmap& pixmap, const QString& resourceDir, const Watermark& watermark) {
    const ContextHandle context = newContext();
    if (!context || isCancelled())
        return;
    try {
        stamp(context.get(), pixmap, resourceDir + "/watermark/" + templateNameFor(watermark.text), watermark);
    } catch (const PdfError&) {
        raiseError("cannot load page in watermark file");
    }
}

void fz_stamp_watermark_text(fz_context* context, fz_marked_display_list& list, fz_device& device,
                             const fz_irect& target, const fz_irect& layout, const Watermark& watermark) {
    const auto node = std::ranges::find(list.nodes, NodeCommand::FillText, &fz_display_node::cmd);
    if (node == list.nodes.end() || !node->text->head)
        raiseError("no text in watermark file");

    node->text = setInFontOf(context, *node->text->head, watermark.text);
    fz_draw_text_in_box(context, &device, node->text.get(), node->ctm, node->colorspace.get(), node->color.data(),
                        static_cast<float>(watermark.opacity), target, layout, watermark.angle);
}

}  // namespace lumvex
