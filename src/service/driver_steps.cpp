#include "base/job_state.h"
#include "pdf/watermark.h"
#include "service/engine.h"

namespace lumvex {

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
    return {.pixelBox = {0, 0, canvas_.width(), canvas_.height()}, .imagePath = path, .imageFile = fileName};
}

void CConvertEngine::reportExtracted(const ConvertOptions& options) {
    setJobProgress(progressWindow().at(options.regionText ? 0.8 : 0.4));
}

void CConvertEngine::reportCleaned(const ConvertOptions& options) {
    setJobProgress(progressWindow().at(options.regionText ? 0.9 : 0.8));
}

}  // namespace lumvex
