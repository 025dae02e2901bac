/*
 * Turns one PDF page into its lines, cells and regions, and paints what is left on the canvas. The
 * page is recorded once into a display list. Tables, underlines and regions each take their nodes
 * from it in that order, and the final replay paints the remainder without text. Positions are
 * found at the resolution of the analysis, while the canvas may use a lower one. Errors and
 * cancellation both leave as `PdfError`.
 */
#include "service/page_extraction.h"

#include "base/job_state.h"
#include "layout/table_detection.h"
#include "pdf/document.h"
#include "pdf/draw_device.h"
#include "pdf/pixmap.h"
#include "pdf/replay.h"
#include "pdf/split_device.h"
#include "service/image_regions.h"
#include "service/text_decorations.h"
#include "service/text_lines.h"

namespace lumvex {
namespace {

// A cancelled region search ends early with a partial list and no error. The checks after such
// steps turn that into an exception, so that half a result is never returned as a page.
void stopIfCancelled() {
    if (isCancelled())
        raiseError("extractPageData stoped.");
}

/// Records the page, and learns the kinds of the fonts that its text is shown in as MuPDF loads them.
fz_marked_display_list recordPage(const PageHandle& page, PageFontKinds& kinds) {
    const PageFontKinds::Listening listening(kinds);
    return recordPage(page);
}

/// Interprets a page once, and lets each step of the analysis take its nodes from the recording.
class PageAnalysis {
public:
    /// The text is read through `matrix`, and the background painted through `pictureMatrix`.
    PageAnalysis(PageData& data, const ExtractOptions& options, const fz_matrix& matrix, const fz_matrix& pictureMatrix,
                 fz_pixmap& pixmap)
        : context_(data.page.context()),
          data_(data),
          options_(options),
          matrix_(matrix),
          pictureMatrix_(pictureMatrix),
          pictureScissor_(fz_pixmap_bbox(context_, &pixmap)),
          list_(recordPage(data.page, sheet_.fontKinds)),
          textPage_{.mediabox = boundPage(data.page)},
          device_(fz_new_split_device(context_, &sheet_, &textPage_, pixmap)) {}

    void run(int page) {
        // Runs before the other steps, which work with what the tables have left. The result is
        // also false when tables are not asked for, as the detection is then skipped.
        const bool hasText =
            options_.detectTables && detectRulingTables(list_, data_.cells, options_.dpi, options_.yOffset);
        if (options_.mode == ExtractMode::Text)
            readText();
        if (options_.collectRegions)
            saveRegions(page, hasText);
        stopIfCancelled();
        if (options_.paintBackground)
            replay(ReplayMode::WithoutText);
        // Closing finishes the device's work, which dropping it does not. When an earlier step
        // throws, the device is only dropped.
        callPdf(context_, fz_close_device, device_.get());
    }

private:
    // Text and picture need different scales and clips. A page of 612 by 792 points is read at 300
    // dpi as 2550 by 3300 pixels; if its picture only fits at 150 dpi, it is painted into 1275 by
    // 1650.
    void replay(ReplayMode mode) {
        if (mode == ReplayMode::TextOnly) {
            const fz_irect page = {data_.box.left, data_.box.top, data_.box.right, data_.box.bottom};
            fz_run_marked_display_list(context_, list_, *device_, matrix_, page, nullptr, mode);
        } else {
            fz_run_marked_display_list(context_, list_, *device_, pictureMatrix_, pictureScissor_, nullptr, mode);
        }
    }

    void readText() {
        replay(ReplayMode::TextOnly);
        // Any text that the device still holds back has to reach `textPage_` before the lines are
        // built from it.
        fz_flush_device(context_, device_.get());
        data_.lines = buildTextLines(
            textPage_,
            {.dpi = options_.dpi, .integerFontSizes = options_.integerFontSizes, .yOffset = options_.yOffset});
        // Needs the finished lines to match strokes against, and has to come before the regions
        // are collected, or an underline would be gathered as a drawing.
        detectTextDecorations(list_, data_.lines, options_.dpi, options_.yOffset);
    }

    void saveRegions(int page, bool hasText) {
        const bool imagesOnly = options_.mode == ExtractMode::Images;
        data_.regions =
            collectImageRegions(list_, {.page = textPage_.mediabox, .imagesOnly = imagesOnly, .hasText = hasText});
        RegionFiles files = options_.regionFiles;
        if (files.folder.isEmpty())
            files.folder = getTempDir();
        // The search has set only box, kind and nodes; this step saves the picture of each region.
        // It reads the nodes from the recording, so it comes before their marks are changed below.
        extractImageInPage(context_, list_, data_.regions, options_.dpi, page, files,
                           imagesOnly ? RegionLook::Alone : RegionLook::AsOnPage);

        if (options_.keepRegionMarks)
            return;
        // Marked as background again, the nodes are painted by the replay that follows. The
        // regions and their saved pictures stay in the data all the same.
        for (const ImageRegion& region : std::as_const(data_.regions))
            list_.mark(region.nodes, CNodeUse::Background);
    }

    fz_context* context_;
    PageData& data_;
    const ExtractOptions& options_;
    fz_matrix matrix_;
    fz_matrix pictureMatrix_;
    fz_irect pictureScissor_;
    fz_text_sheet sheet_{};  ///< before the recording, which fills in the kinds of its fonts
    fz_marked_display_list list_;
    fz_text_page textPage_;
    // Declared last so that it is destroyed first, as it points to the sheet and the text page
    // above.
    DeviceHandle device_;
};

}  // namespace

PageData extractPageData(const DocumentHandle& document, int page, const ExtractOptions& options, PageCanvas& canvas) {
    PageData data{.page = loadPage(document, page)};
    const fz_rect bounds = boundPage(data.page);
    const fz_matrix matrix = zoomTo(options.dpi);
    const fz_irect box = fz_round_rect(fz_transform_rect(bounds, matrix));
    data.box = {box.x0, box.y0, box.x1, box.y1};
    // Only the picture of a page too large to be drawn at the resolution of the analysis has fewer pixels.
    const fz_matrix pictureMatrix = zoomTo(fittingDpi(bounds, options.dpi));
    canvas.beginPage(document.context(), fz_round_rect(fz_transform_rect(bounds, pictureMatrix)),
                     {box.x1 - box.x0, box.y1 - box.y0});

    // The page is drawn directly, text included, without a recording. Lines, cells and regions
    // stay empty.
    if (options.mode == ExtractMode::WholePage)
        runPage(data.page, *fz_new_extended_draw_device(document.context(), canvas.pixmap()), pictureMatrix);
    else
        PageAnalysis(data, options, matrix, pictureMatrix, canvas.pixmap()).run(page);
    stopIfCancelled();
    return data;
}

}  // namespace lumvex
