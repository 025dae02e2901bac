/*
 * Writes a grey or RGB pixmap as an 8-bit PNG. The rows are filtered, then compressed in one piece
 * in memory, and only then is the file opened and filled with the signature and the header, data
 * and end chunks. The number of samples chosen at the start decides both the colour type and the
 * filtered data, so the two must use the same value.
 */
#include <QtEndian>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "image/output_file.h"
#include "image/pixmap_rows.h"
#include "image/pixmap_writers.h"
#include "pdf/error.h"

namespace lumvex {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 8> kSignature = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
/// For one to four samples: grey, grey with alpha, RGB, RGB with alpha.
constexpr std::array<std::uint8_t, 4> kColorTypes = {0, 4, 2, 6};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kSubFilter = 1;

// PNG stores its numbers with the highest byte first: 300 becomes 0, 0, 1, 44.
void put32(Bytes& bytes, std::size_t value) {
    bytes.resize(bytes.size() + 4);
    qToBigEndian(static_cast<quint32>(value), &bytes[bytes.size() - 4]);
}

void putChunk(OutputFile& file, std::string_view type, const Bytes& data) {
    Bytes head;
    put32(head, data.size());
    head.insert(head.end(), type.begin(), type.end());

    // The checksum covers the type and the data but not the length, so it starts at byte 4 of the
    // head.
    uLong checksum = crc32_z(0, &head[4], type.size());
    // An empty vector may have a null pointer, for which crc32_z returns its starting value and
    // would lose the checksum of the type.
    if (!data.empty())
        checksum = crc32_z(checksum, data.data(), data.size());
    Bytes tail;
    put32(tail, checksum);

    file.write(head);
    file.write(data);
    file.write(tail);
}

Bytes imageHeader(const PixmapRows& rows, int samples) {
    Bytes header;
    put32(header, rows.width);
    put32(header, rows.height);
    header.push_back(kBitDepth);
    // The number of samples must be from 1 to 4.
    header.push_back(kColorTypes[samples - 1]);
    header.resize(header.size() + 3);  // deflate, the standard filters, no interlacing
    return header;
}

/// The first `samples` samples of every pixel, each less the one to its left.
Bytes filterRows(const PixmapRows& rows, int samples) {
    // Each row takes one extra byte for its filter: 3 RGB pixels need 10 bytes. The leading size_t
    // keeps the product from being computed as int.
    Bytes filtered((std::size_t{1} * rows.width * samples + 1) * rows.height);
    std::uint8_t* out = filtered.data();
    // The first pixel of a row has no left neighbour, and the filter takes zeros in its place.
    constexpr std::array<std::uint8_t, PixmapRows::kRgbaSamples> kBeforeRow{};
    const int width = rows.width;
    const int step = rows.pixelSamples;
    for (int y = 0; y < rows.height; ++y) {
        *out++ = kSubFilter;
        const std::uint8_t* left = kBeforeRow.data();
        const std::uint8_t* pixel = rows.row(y);
        // The step counts all samples of the pixmap, so alpha is passed over when it is not saved.
        // left must take the old position before pixel moves on.
        for (int x = 0; x < width; ++x, left = pixel, pixel += step) {
            // Differences wrap modulo 256, as PNG expects: 10 after 20 is stored as 246.
            for (int sample = 0; sample < samples; ++sample)
                *out++ = static_cast<std::uint8_t>(pixel[sample] - left[sample]);
        }
    }
    return filtered;
}

Bytes deflated(const Bytes& bytes) {
    // size goes in as the room available, which compressBound makes large enough, and comes back
    // as the length used.
    uLongf size = compressBound(bytes.size());
    Bytes compressed(size);
    if (compress(compressed.data(), &size, bytes.data(), bytes.size()) != Z_OK)
        raiseError("cannot compress image data");
    compressed.resize(size);
    return compressed;
}

}  // namespace

void fz_write_png(fz_context* context, fz_pixmap* pixmap, const QString& path, bool saveAlpha) {
    const PixmapRows rows(context, pixmap);
    // A mask has nothing but alpha, and is written as grey.
    const int colorSamples = std::max(rows.colorSamples(), 1);
    if (colorSamples != 1 && colorSamples != PixmapRows::kRgbSamples)
        raiseError("pixmap must be grayscale or rgb to write as png");
    // A mask has one sample in total, so it gives 1 with or without saveAlpha.
    const int samples = saveAlpha ? rows.pixelSamples : colorSamples;
    // Filtering and compressing come before the file is opened, so a failure here leaves an
    // existing file at the path untouched.
    const Bytes data = deflated(filterRows(rows, samples));

    OutputFile file(path);
    if (!file.isOpen())
        raiseError(QStringLiteral("cannot open file '%1': %2").arg(path, file.openError()));
    // The format requires the signature first, then IHDR, with IEND last.
    file.write(kSignature);
    putChunk(file, "IHDR", imageHeader(rows, samples));
    putChunk(file, "IDAT", data);
    putChunk(file, "IEND", {});
    file.commit();
}

}  // namespace lumvex
