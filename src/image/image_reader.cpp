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

std::optional<QByteArray> shrink(const QString& path, const QByteArray& bytes, ByteCache* cache) {
    if (const QByteArray* known = cache ? cache->find(bytes) : nullptr)
        return *known;
    const std::optional<PackedBitmap> bitmap = CImageReader::decodeImageFile(path, kEmbeddedSize);
    const std::optional<QByteArray> shrunk = bitmap ? encodeJpegToMemory(*bitmap) : std::nullopt;
    if (cache && shrunk)
        cache->insert(bytes, *shrunk);
    return shrunk;
}

}  // namespace

LoadedImage CImageReader::loadImageFile(const QString& path, ByteCache* shrunk) {
    const std::optional<CImageFileInfo> info = readImageFileInfo(path);
    const std::optional<QByteArray> bytes = info ? readWholeFile(path) : std::nullopt;
    if (!bytes)
        return {};

    const std::optional<QByteArray> smaller = isWorthShrinking(*info) ? shrink(path, *bytes, shrunk) : std::nullopt;
    auto image = std::make_unique<COOXImage>();
    image->setData(smaller.value_or(*bytes));
    return {std::move(image), smaller.has_value()};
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
