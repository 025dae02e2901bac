/*
 * Takes one PDF page into the Word or PowerPoint document that is open in `facade_`. The page's
 * size goes in first, then its background and pictures, then text and tables, and last the call
 * that ends the page.
 */
#include "base/file_system.h"
#include "base/job_state.h"
#include "service/engine.h"
#include "service/image_regions.h"
#include "service/layout_output.h"

namespace lumvex {

bool CConvertEngine::convertPageToOffice(int position, int page, const ConvertOptions& options, OutputType type) {
    const bool pptx = type == OutputType::Pptx;
    PageData data = extractPage(page, {.detectTables = !pptx, .collectRegions = true});
    stampWatermark(options);
    // Must run before the pictures are placed. A line moved into its frame is gone from
    // `data.lines`, so `liesBehindText` does not push the frame behind the text on account of its
    // own words.
    moveLinesIntoRegions(data.lines, data.regions);
    if (!reportExtracted(options.regionText, data.regions))
        return false;
    reportCleaned(options.regionText);

    if (pptx)
        facade_.setPptxSlideSize(position, kPageDpi, data.box.right, data.box.bottom);
    else
        facade_.setDocxPageSize(position, kPageDpi, data.box.right, data.box.bottom);

    const ImageRegion background = saveBackground();
    facade_.addPicture(background, kPageDpi, true);
    sysDeleteFile(background.imagePath);
    for (const ImageRegion& region : std::as_const(data.regions)) {
        if (isCancelled())
            return false;
        facade_.addPicture(region, kPageDpi, liesBehindText(region, data.lines));
    }
    if (!addTextAndTables(data, facade_, twipsFromPixels))
        return false;

    if (pptx)
        facade_.endPptxPage();
    else
        facade_.endDocxPage();
    return !isCancelled();
}

}  // namespace lumvex
