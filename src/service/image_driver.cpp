/*
 * Exports a page either as its separate images or as one picture of the whole page, depending on
 * `wholePage`. A failed save of the whole page surfaces as an exception, not as a false result.
 */
#include "base/job_state.h"
#include "service/engine.h"
#include "service/image_formats.h"

namespace lumvex {

bool CConvertEngine::convertPageToImage(const ConvertRequest& request, int page, const ConvertOptions& options) {
    const QString& format = options.imageFormat;
    if (!options.wholePage) {
        // The extraction receives the target folder, name and format, so this branch has nothing
        // left to save.
        extractPage(page, {.mode = ExtractMode::Images,
                           .collectRegions = true,
                           .paintBackground = false,
                           .regionFiles = {.folder = request.outputPath, .name = request.baseName, .format = format}});
        return true;
    }

    constexpr double kDrawnShare = 0.8;
    extractPage(page, {.mode = ExtractMode::WholePage});
    setJobProgress(progressWindow().at(kDrawnShare));
    stampWatermark(options);
    // Padding to four digits keeps files in page order up to 9999: page 7 of "scan" as png is
    // "scan-0007.png".
    const QString path = request.outputPath + '/' + request.baseName + QString::asprintf("-%04d.", page) + format;
    writePixmap(context_.get(), canvas_.pixmap(), path, format);
    return true;
}

}  // namespace lumvex
