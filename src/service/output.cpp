#include "service/engine.h"
#include "service/image_formats.h"

namespace lumvex {

bool CConvertEngine::beginOutput(const ConvertRequest& request, const ConvertOptions& options) {
    switch (request.outputType) {
        case OutputType::PageImages: return isImageFormat(options.imageFormat);
        case OutputType::Text: return textFile_.open(request.outputPath, "wb");
        default: return true;
    }
}

bool CConvertEngine::convertPage(const ConvertRequest& request, [[maybe_unused]] int position, int page,
                                 const ConvertOptions& options) {
    switch (request.outputType) {
        case OutputType::PageImages: return convertPageToImage(request, page, options);
        case OutputType::Text: return convertPageToText(page, options);
        default: return false;
    }
}

bool CConvertEngine::endOutput(const ConvertRequest& request) {
    switch (request.outputType) {
        case OutputType::Text: return textFile_.close();
        default: return true;
    }
}

void CConvertEngine::releaseOutput() {
    textFile_.close();
}

}  // namespace lumvex
