#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "base/file_handle.h"
#include "image/image_loader.h"
#include "image/oox_image.h"
#include "image/packed_bitmap.h"

namespace lumvex {

/// What the header of a picture file says.
struct CImageFileInfo {
    MediaType type = MediaType::None;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  ///< 8 for grey, 24 for colour
};

/// What a decoded picture is wanted for: the box that it should cover, or its own size when the box is empty.
struct DecodeTarget {
    static constexpr int kWholeBox = 100;

    int width = 0;
    int height = 0;
    int percentage = kWholeBox;  ///< from 1 to 99, it shrinks the box first
    /// A colour that the caller will treat as transparent. With one there is no dither, which would scatter it over
    /// several pixel values.
    std::optional<std::uint32_t> colorKey{};
};

/// The scale at which a picture keeps its size.
constexpr int kFullJpegScale = 8;

/// The scale, in eighths from 1 to 16, at which `decodeJpegToDib` decodes a picture of this size.
int jpegScaleFor(int width, int height, const DecodeTarget& target);

/// None when the source does not begin with a whole JPEG header.
std::optional<CImageFileInfo> readJpegInfo(CImageLoader& loader);
std::optional<CImageFileInfo> readJpegInfoFromFile(const CFileHandle& file, std::int64_t byteCount);

/// Decodes for speed rather than fidelity: grey into 8 bits with a grey palette, colour and CMYK into dithered RGB565.
/// A picture that is cut short is completed with what was read. None when it cannot be decoded.
std::optional<PackedBitmap> decodeJpegToDib(CImageLoader& loader, const DecodeTarget& target);

/// Decodes the JPEG that starts `offset` bytes into a file.
std::optional<PackedBitmap> loadJpegFromFile(const CFileHandle& file, std::int64_t byteCount,
                                             const DecodeTarget& target, std::int64_t offset = 0);
std::optional<PackedBitmap> loadJpegFromPath(const QString& path, const DecodeTarget& target, std::int64_t offset = 0);

}  // namespace lumvex
