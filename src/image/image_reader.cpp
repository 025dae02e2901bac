#include "image/image_reader.h"

#include "base/file_system.h"
#include "image/jpeg_encoder.h"

namespace lumvex {
namespace {

constexpr std::int64_t kMaxUnchangedBits = 2'000'000;
constexpr DecodeTarget kEmbeddedSize{.width = 800, .height = 800};

bool isWorthShrinking(const CImageFileInfo& info) {
    return std::int64_t{info.width} * info.height * info.bitsPerPixel > kMaxUnchangedBits &&
           jpegScaleFor(info.width, info.height, kEmbeddedSize) < kFullJpegScale;
}

std::optional<QByteArray> shrink(const QString& path) {
    const std::optional<PackedBitmap> bitmap = CImageReader::decodeImageFile(path, kEmbeddedSize);
    return bitmap ? encodeJpegToMemory(*bitmap) : std::nullopt;
}

}  // namespace

LoadedImage CImageReader::loadImageFile(const QString& path) {
    const std::optional<CImageFileInfo> info = readImageFileInfo(path);
    if (!info)
        return {};

    std::optional<QByteArray> bytes = isWorthShrinking(*info) ? shrink(path) : std::nullopt;
    const bool reencoded = bytes.has_value();
    if (!reencoded)
        bytes = readWholeFile(path);
    if (!bytes)
        return {};

    auto image = std::make_unique<COOXImage>();
    image->takeData(std::move(*bytes));
    return {std::move(image), reencoded};
}

std::optional<CImageFileInfo> CImageReader::readImageFileInfo(const QString& path) {
    const std::optional<FileStatus> status = fileStat(path);
    return status ? readJpegInfoFromFile(fileOpen(path, "rb"), status->size) : std::nullopt;
}

std::optional<PackedBitmap> CImageReader::decodeImageFile(const QString& path, const DecodeTarget& target,
                                                          std::int64_t offset) {
    return decodeImage(MediaType::Jpeg, path, target, offset);
}

std::optional<PackedBitmap> CImageReader::decodeImage(MediaType type, const QString& path, const DecodeTarget& target,
                                                      std::int64_t offset) {
    return type == MediaType::Jpeg ? loadJpegFromPath(path, target, offset) : std::nullopt;
}

}  // namespace lumvex
