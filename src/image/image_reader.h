#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "base/byte_cache.h"
#include "image/jpeg_decoder.h"
#include "image/oox_image.h"

namespace lumvex {

struct LoadedImage {
    std::unique_ptr<COOXImage> image{};  ///< null when the file could not be loaded
    bool reencoded = false;              ///< the image holds a smaller picture, not the file's own bytes
};

/// Reads picture files. JPEG is the only format.
class CImageReader {
public:
    CImageReader() = delete;

    /// The picture to embed for a file, which stays on the disk. A large one is shrunk, as far as eighths of its size
    /// allow, until it just covers 800 x 800 pixels. With a cache, a file that comes again is not shrunk again.
    static LoadedImage loadImageFile(const QString& path, ByteCache* shrunk = nullptr);

    /// None when the file does not open or is no JPEG.
    static std::optional<CImageFileInfo> readImageFileInfo(const QString& path);

    /// Decodes the JPEG that starts `offset` bytes into the file.
    static std::optional<PackedBitmap> decodeImageFile(const QString& path, const DecodeTarget& target,
                                                       std::int64_t offset = 0);
    /// The same for a picture of the given type. None for every type but JPEG.
    static std::optional<PackedBitmap> decodeImage(MediaType type, const QString& path, const DecodeTarget& target,
                                                   std::int64_t offset = 0);
};

}  // namespace lumvex
