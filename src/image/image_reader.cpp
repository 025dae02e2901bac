#include "image/image_reader.h"

#include <QCache>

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

/// `original` is the content of the file.
std::optional<QByteArray> shrink(const QString& path, const QByteArray& original) {
    // The same few backgrounds come again page after page. The cost of an entry is its bytes.
    constexpr int kCacheBytes = 4 << 20;
    thread_local QCache<QByteArray, QByteArray> recent(kCacheBytes);
    if (const QByteArray* known = recent.object(original))
        return *known;

    const std::optional<PackedBitmap> bitmap = CImageReader::decodeImageFile(path, kEmbeddedSize);
    const std::optional<QByteArray> shrunk = bitmap ? encodeJpegToMemory(*bitmap) : std::nullopt;
    if (shrunk && original.size() < kCacheBytes)
        recent.insert(original, std::make_unique<QByteArray>(*shrunk).release(), original.size() + shrunk->size());
    return shrunk;
}

}  // namespace

LoadedImage CImageReader::loadImageFile(const QString& path) {
    const std::optional<CImageFileInfo> info = readImageFileInfo(path);
    if (!info)
        return {};

    const std::optional<QByteArray> original = readWholeFile(path);
    if (!original)
        return {};
    const std::optional<QByteArray> shrunk = isWorthShrinking(*info) ? shrink(path, *original) : std::nullopt;

    auto image = std::make_unique<COOXImage>();
    image->takeData(shrunk.value_or(*original));
    return {std::move(image), shrunk.has_value()};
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
