#include <array>
#include <memory>
#include <new>
#include <vector>

#include <gif_lib.h>

#include "image/output_file.h"
#include "image/pixmap_rows.h"
#include "image/pixmap_writers.h"
#include "pdf/error.h"

namespace lumvex {
namespace {

constexpr int kColorBits = 8;
constexpr int kColorCount = 1 << kColorBits;
constexpr int kMaxSide = 0xFFFF;

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::array<GifColorType, kColorCount> colors{};
    std::vector<GifByteType> indexes{};
};

IndexedPicture quantize(const PixmapRows& rows) {
    const std::size_t pixelCount = std::size_t{1} * rows.width * rows.height;
    std::vector<GifByteType> red(pixelCount);
    std::vector<GifByteType> green(pixelCount);
    std::vector<GifByteType> blue(pixelCount);
    std::size_t at = 0;
    for (int y = 0; y < rows.height; ++y) {
        const std::uint8_t* pixel = rows.row(y);
        for (int x = 0; x < rows.width; ++x, ++at, pixel += rows.pixelSamples) {
            red[at] = pixel[0];
            green[at] = pixel[1];
            blue[at] = pixel[2];
        }
    }

    IndexedPicture picture{.width = rows.width, .height = rows.height, .indexes = std::vector<GifByteType>(pixelCount)};
    int colorCount = kColorCount;
    if (pixelCount == 0 || GifQuantizeBuffer(rows.width, rows.height, &colorCount, red.data(), green.data(),
                                             blue.data(), picture.indexes.data(), picture.colors.data()) != GIF_OK)
        raiseError("Failed quantize.");
    return picture;
}

int writeBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    auto& saver = *static_cast<CImageSaver*>(gif->UserData);
    return static_cast<int>(saver.write({bytes, static_cast<std::size_t>(count)}));
}

[[noreturn]] void raiseGifError(int code) {
    const char* text = GifErrorString(code);
    raiseError(text ? text : GifErrorString(E_GIF_ERR_WRITE_FAILED));
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

void fz_write_gif_file(const QString& path, IndexedPicture& picture) {
    if (picture.width > kMaxSide || picture.height > kMaxSide)
        raiseGifError(E_GIF_ERR_DATA_TOO_BIG);
    OutputFile file(path);
    if (!file.isOpen())
        raiseError(QStringLiteral("%1: %2").arg(GifErrorString(E_GIF_ERR_OPEN_FAILED), path));

    int code = E_GIF_SUCCEEDED;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&file.saver(), writeBytes, &code));
    if (!gif)
        raiseGifError(code);
    const auto check = [&gif](int result) {
        if (result != GIF_OK)
            raiseGifError(gif->Error);
    };

    const ColorMapObject map{
        .ColorCount = kColorCount, .BitsPerPixel = kColorBits, .SortFlag = false, .Colors = picture.colors.data()};
    check(EGifPutScreenDesc(gif.get(), picture.width, picture.height, kColorBits, 0, &map));
    check(EGifPutImageDesc(gif.get(), 0, 0, picture.width, picture.height, false, nullptr));
    for (std::size_t start = 0; start < picture.indexes.size(); start += picture.width)
        check(EGifPutLine(gif.get(), &picture.indexes[start], picture.width));
    if (EGifCloseFile(gif.release(), &code) != GIF_OK)
        raiseGifError(code);
    file.commit();
}

}  // namespace

void fz_write_gif(fz_context* context, fz_pixmap* pixmap, const QString& path) {
    const PixmapRows rows(context, pixmap);
    rows.requireRgb("gif");
    try {
        IndexedPicture picture = quantize(rows);
        fz_write_gif_file(path, picture);
    } catch (const std::bad_alloc&) {
        raiseError("Failed to allocate memory required, aborted.");
    }
}

}  // namespace lumvex
