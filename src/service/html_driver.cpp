/*
 * Extracts a page at one fixed resolution, saves the canvas as its background JPEG and writes the
 * cleaned text lines, with their web links, to an HTML page. Files are registered with
 * `outputChanges_` along the way, and those changes are kept only once the page is complete.
 */
#include <QDir>

#include "base/job_state.h"
#include "layout/span_cleanup.h"
#include "service/engine.h"
#include "service/page_links.h"

namespace lumvex {
namespace {

// Extraction, links and lines must share this value, or links would miss their text. At 120 dpi,
// 612 points become 612 * 120 / 72 = 1020 pixels.
constexpr float kHtmlDpi = 120;

}  // namespace

bool CConvertEngine::convertPageToHtml(const ConvertRequest& request, int page, const ConvertOptions& options) {
    PageData data = extractPage(page, {.dpi = kHtmlDpi,
                                       .collectRegions = options.regionText,
                                       .keepRegionMarks = false,
                                       .paintBackground = !options.noBackground});
    stampWatermark(options);
    if (!reportExtracted(options.regionText, data.regions))
        return false;
    removeBlankSpans(data.lines);
    removeDuplicateSpans(data.lines);

    const QDir folder(request.outputPath);
    // `mkdir` also returns false for a folder that already exists, so only one created here is
    // recorded as made.
    if (folder.mkdir(CHtmlWriter::kBackgroundFolder))
        outputChanges_.made(folder.filePath(CHtmlWriter::kBackgroundFolder));
    const QString background = folder.filePath(CHtmlWriter::backgroundPath(page));
    if (!outputChanges_.setAside(background))
        return false;
    outputChanges_.made(background);
    canvas_.writeJpeg(background);
    reportCleaned(options.regionText);

    const QList<WebLink> links = options.noLinks ? QList<WebLink>() : loadWebLinks(data.page, kHtmlDpi);
    html_.beginPage(page, options.noBackground, data.box.right, data.box.bottom, canvas_.pictureSize());
    for (TextLine& line : data.lines) {
        if (isCancelled())
            return false;
        attachLinks(line, links);
        html_.addLine(line, kHtmlDpi);
    }
    if (isCancelled() || !html_.endPage(page, request.outputPath))
        return false;
    // Reached only after `endPage` succeeds; every earlier return skips it.
    outputChanges_.keep();
    return true;
}

}  // namespace lumvex
