#include <QTextCodec>
#include <algorithm>
#include <array>
#include <memory>

#include "base/job_state.h"
#include "base/units.h"

// The two functions that this header declares are all that the library shows.
#pragma GCC visibility push(default)
#include "lumvex/service.h"
#pragma GCC visibility pop

#include "service/engine.h"
#include "service/preview.h"

namespace lumvex {
namespace {

constexpr int kMaxArgumentLength = 1023;

struct OfferedType {
    OutputType type;
    const char* extension;
};

constexpr std::array<OfferedType, 5> kOfferedTypes = {{
    {OutputType::Docx, ".docx"},
    {OutputType::Xlsx, ".xlsx"},
    {OutputType::Pptx, ".pptx"},
    {OutputType::Html, ""},
    {OutputType::Epub, ".epub"},
}};

/// The result of `call`, or `failure` when it throws: no exception may reach the host.
template <typename Result>
Result orElse(Result failure, const auto& call) noexcept {
    try {
        return call();
    } catch (...) {
        return failure;
    }
}

/// A path or a text from the host in the form in which the library keeps it.
QString KYUtf82Unicode(const char* utf8) {
    return QString::fromUtf8(utf8);
}

CConvertEngine* engineOf(const ServiceTable* service) {
    return service ? static_cast<CConvertEngine*>(service->engine) : nullptr;
}

OfferedType findOfferedType(unsigned code) {
    const auto found = std::ranges::find(kOfferedTypes, code,
                                         [](const OfferedType& offer) { return static_cast<unsigned>(offer.type); });
    return found != kOfferedTypes.end() ? *found : OfferedType{OutputType::None, ""};
}

/// The name of every output of an input that has nothing but dots before its extension, as ".pdf" or "...pdf".
constexpr const char* kNameWithoutStem = "document";

/// The input's name without its folder and its extension: "/in/a.b.pdf" gives "a.b".
QString baseNameOf(const QString& path) {
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    const QString stem = name.left(name.lastIndexOf('.'));
    // An HTML job would write its pages into the output folder itself, or into the one above it.
    return stem.count('.') == stem.size() ? kNameWithoutStem : stem;
}

bool isAcceptable(const ConvertRequest& request) {
    return std::max({request.inputPath.size(), request.outputPath.size(), request.pageList.size()}) <=
           kMaxArgumentLength;
}

bool setCancel(int flag) {
    setCancelled(flag != 0);
    return flag != 0;
}

int getCancel() {
    return isCancelled();
}

int getProgress() {
    return std::clamp(truncateToInt(clampJobProgress()), 0, 100);
}

DocInfo getDocInfo(ServiceTable*, const char* path) {
    return path ? orElse(kUnopenedDocument, [&] { return readDocInfo(path); }) : kUnopenedDocument;
}

unsigned char* renderPage(ServiceTable*, const char* path, int page, const char* ownerPassword,
                          const char* userPassword, int* width, int* height) {
    if (!path || !width || !height)
        return nullptr;
    auto preview = orElse(std::optional<Preview>(), [&] {
        return renderPreview(path, page, {ownerPassword ? ownerPassword : "", userPassword ? userPassword : ""});
    });
    if (!preview)
        return nullptr;
    *width = preview->width;
    *height = preview->height;
    return preview->pixels.release();
}

int checkDocument(ServiceTable* service, const char* path, const char* password) {
    if (!engineOf(service) || !path || !password)
        return -1;
    return orElse(-1, [&] { return engineOf(service)->checkDocument(KYUtf82Unicode(path), password); });
}

int convert(ServiceTable* service, unsigned type, const char* inputPath, const char* outputDir, int pageCount,
            const char* pageList) {
    if (!engineOf(service) || !inputPath || !outputDir || !*outputDir || !pageList)
        return LUMVEX_FAILED;
    return static_cast<int>(orElse(ConvertResult::Failed, [&] {
        const OfferedType offer = findOfferedType(type);
        const QString input = KYUtf82Unicode(inputPath);
        const QString baseName = baseNameOf(input);
        const ConvertRequest request = {.baseName = baseName,
                                        .inputPath = input,
                                        .outputPath = KYUtf82Unicode(outputDir) + '/' + baseName + offer.extension,
                                        .pageCount = pageCount,
                                        .pageList = pageList,
                                        .outputType = offer.type};
        const bool isEpub = offer.type == OutputType::Epub;
        const ConvertOptions options = {.sheetPerPage = true, .epubTextMode = isEpub, .noCover = isEpub};
        return isAcceptable(request) ? engineOf(service)->convertDocument(request, options) : ConvertResult::Failed;
    }));
}

ServiceTable* createService(const char* resourceDir) {
    // Qt passes file names through this codec, and ours are UTF-8 whatever the host's locale is.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    auto service = std::make_unique<ServiceTable>(
        ServiceTable{nullptr, setCancel, getCancel, getProgress, getDocInfo, renderPage, checkDocument, convert});
    service->engine = std::make_unique<CConvertEngine>(QString::fromUtf8(resourceDir)).release();
    return service.release();
}

}  // namespace
}  // namespace lumvex

ServiceTable* CreateLumvexService(const char* resourceDir) {
    if (!resourceDir)
        return nullptr;
    return lumvex::orElse<ServiceTable*>(nullptr, [&] { return lumvex::createService(resourceDir); });
}

void FreeLumvexService(ServiceTable* service) {
    const std::unique_ptr<ServiceTable> table(service);
    const std::unique_ptr<lumvex::CConvertEngine> engine(lumvex::engineOf(service));
}
