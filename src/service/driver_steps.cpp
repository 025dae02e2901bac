#include "base/job_state.h"
#include "pdf/watermark.h"
#include "service/engine.h"

namespace lumvex {
namespace {

// How far through its window a page is after each step.
constexpr double kExtractedShare = 0.4;
constexpr double kCleanedShare = 0.8;
// With the region text, which takes longer.
constexpr double kRegionsStartShare = 0.1;
constexpr double kRegionsEndShare = 0.8;
constexpr double kCleanedWithRegionsShare = 0.9;

}  // namespace

PageData CConvertEngine::extractPage(int page, const ExtractOptions& options) {
    return extractPageData(document_, page, options, canvas_);
}

void CConvertEngine::stampWatermark(const ConvertOptions& options) {
    if (!options.watermark)
        return;
    stampWatermarkFromTemplate(canvas_.pixmap(), resourceDir_,
                               {.text = options.watermarkText,
                                .angle = static_cast<double>(options.watermarkAngle),
                                .opacity = options.watermarkOpacity});
}

ImageRegion CConvertEngine::saveBackground(const QString& fileName) {
    const QString path = getTempDir() + fileName;
    canvas_.writeJpeg(path);
    const QSize page = canvas_.pageSize();
    return {.pixelBox = {0, 0, page.width(), page.height()}, .imagePath = path, .imageFile = fileName};
}

bool CConvertEngine::reportExtracted(bool regionText, const QList<ImageRegion>& regions) {
    if (!regionText) {
        setJobProgress(progressWindow().at(kExtractedShare));
        return true;
    }
    setJobProgress(progressWindow().at(kRegionsStartShare));
    // The regions are the long part of such a page, so a request to stop counts here.
    if (!regions.isEmpty() && isCancelled())
        return false;
    setJobProgress(progressWindow().at(kRegionsEndShare));
    return true;
}

void CConvertEngine::reportCleaned(bool regionText) {
    setJobProgress(progressWindow().at(regionText ? kCleanedWithRegionsShare : kCleanedShare));
}

}  // namespace lumvex
