/*
 * Turns one page into one page of the book: the background picture first, then a picture for each
 * region and, in text mode, the text and tables. All steps draw on the `PageData` of a single
 * extraction. A false result means that a step failed or the job was cancelled, even if the page
 * was already ended.
 */
#include "base/job_state.h"
#include "service/engine.h"
#include "service/image_regions.h"
#include "service/layout_output.h"
#include "service/region_images.h"

namespace lumvex {

bool CConvertEngine::convertPageToEpub(int position, int page, const ConvertOptions& options) {
    PageData data =
        extractPage(page, options.epubTextMode ? ExtractOptions{.detectTables = true, .collectRegions = true}
                                               : ExtractOptions{.mode = ExtractMode::WholePage});
    stampWatermark(options);
    // Text inside framed boxes moves from `data.lines` into its region here, so `liesBehindText`
    // below is given only the lines that remain.
    moveLinesIntoRegions(data.lines, data.regions);
    const bool regionText = options.epubTextMode && options.regionText;
    if (!reportExtracted(regionText, data.regions))
        return false;
    reportCleaned(regionText);

    // The book reads its pictures only when it is saved, so each page's files have names of their own.
    const auto addPicture = [this](const ImageRegion& picture, bool behindText) {
        epub_.addPicture(picture.pixelBox, picture.imagePath, picture.imageFile, kPageDpi, behindText);
    };
    epub_.setPageSize(position, kPageDpi, data.box.right, data.box.bottom);
    addPicture(saveBackground(backgroundFileName(page)), true);
    for (const ImageRegion& region : std::as_const(data.regions)) {
        if (isCancelled())
            return false;
        addPicture(region, liesBehindText(region, data.lines));
    }
    if (options.epubTextMode && !addTextAndTables(data, epub_, pointsFromPixels))
        return false;
    epub_.endPage();
    return !isCancelled();
}

}  // namespace lumvex
