#include <QtEndian>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "image/output_file.h"
#include "image/packed_bitmap.h"
#include "image/pixmap_rows.h"
#include "image/pixmap_writers.h"

namespace lumvex {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kPixelOffset = kFileHeaderBytes + sizeof(BITMAPINFOHEADER);
constexpr int kPixelBits = 32;

std::array<std::uint8_t, kFileHeaderBytes> fileHeader(std::uint32_t imageSize) {
    constexpr int kFileSizeAt = 2;
    constexpr int kPixelOffsetAt = 10;
    std::array<std::uint8_t, kFileHeaderBytes> header = {'B', 'M'};
    qToLittleEndian<quint32>(kPixelOffset + imageSize, &header[kFileSizeAt]);
    qToLittleEndian<quint32>(kPixelOffset, &header[kPixelOffsetAt]);
    return header;
}

}  // namespace

void fz_write_bmp(fz_context* context, fz_pixmap* pixmap, const QString& path) {
    const PixmapRows rows(context, pixmap);
    rows.requireRgb("bmp");
    OutputFile file(path);
    file.requireOpen();

    BITMAPINFOHEADER header{.width = rows.width, .height = rows.height, .bitCount = kPixelBits};
    const std::int64_t imageSize = dibImageSize(header, kPixelBits);
    if (imageSize > std::numeric_limits<std::uint32_t>::max() - kPixelOffset)
        file.raiseWriteError();
    header.imageSize = static_cast<std::uint32_t>(imageSize);
    file.write(fileHeader(header.imageSize));
    file.write(dibHeaderBytes(header));

    std::vector<std::uint8_t> row(dibRowBytes(header, kPixelBits));
    for (int y = rows.height - 1; y >= 0; --y) {
        rows.copyRgbaRow(y, row);
        for (auto pixel = row.begin(); pixel != row.end(); pixel += PixmapRows::kRgbaSamples)
            std::swap(pixel[0], pixel[2]);
        file.write(row);
    }
    file.commit();
}

}  // namespace lumvex
