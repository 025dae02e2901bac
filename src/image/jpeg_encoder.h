#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <span>

#include "image/image_saver.h"
#include "image/packed_bitmap.h"

namespace lumvex {

/// Writes a bitmap of 1, 4, 8, 16, 24 or 32 bits as a baseline RGB JPEG, with the header's resolution as its density.
/// Pixels of 24 and 32 bits begin with red.
///
/// False for another depth, for too few pixels or palette entries, and when libjpeg or the saver fails.
bool encodeDibToJpeg(CImageSaver& saver, const BITMAPINFOHEADER& header, std::span<const PaletteEntry> palette,
                     std::span<const std::uint8_t> pixels, int quality);
bool saveDibAsJpeg(CImageSaver& saver, const PackedBitmap& bitmap, int quality);

/// The bitmap as the bytes of a JPEG file of quality 80; none when it cannot be encoded.
std::optional<QByteArray> encodeJpegToMemory(const PackedBitmap& bitmap);

}  // namespace lumvex
