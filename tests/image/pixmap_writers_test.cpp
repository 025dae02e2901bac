/*
 * Writes small two-coloured pixmaps in five file formats and decodes them again to compare size,
 * colour and opacity. The fixture paints the pixels into a buffer that it owns and lends to MuPDF,
 * and the parameterised tests run once for each entry of the format table. They also cover the
 * failures: a path that cannot be created, a full disk and a colour space that the writers refuse.
 * A last test reads the colour type straight from the bytes of a PNG.
 */
#include <QFile>
#include <vector>

#include <gmock/gmock.h>

#include "base/file_system.h"
#include "image/pixmap_writers.h"
#include "pdf/handles.h"
#include "pictures.h"
#include "support/files.h"

namespace lumvex {
namespace {

using test::IsNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr int kWidth = 33;
constexpr int kHeight = 48;
const QColor kTopColor(200, 40, 88);
const QColor kBottomColor(16, 160, 248);

class Pixmaps : public testing::Test {
protected:
    /// Opaque, in two bands of colour, with rows that are longer than their pixels.
    PixmapHandle pixmapOf(fz_colorspace* colors, bool alpha) {
        // The flag counts as one more sample: RGB with alpha has 3 + 1 = 4, grey without it has 1.
        const int pixelSamples = fz_colorspace_n(context.get(), colors) + alpha;
        // The 7 spare bytes make a row 33 * 4 + 7 = 139 bytes long for RGB with alpha, so a writer
        // that steps by width instead of stride shears the picture.
        const int stride = kWidth * pixelSamples + 7;
        // The fill of 255 also supplies the alpha samples, since the loop below copies colour
        // channels only.
        samples.assign(stride * kHeight, 255);
        for (int y = 0; y < kHeight; ++y) {
            const QColor color = y < kHeight / 3 ? kTopColor : kBottomColor;
            // Grey takes just the red value, RGB takes three, and CMYK also takes the 0 as its
            // fourth channel.
            const int channels[] = {color.red(), color.green(), color.blue(), 0};
            for (int x = 0; x < kWidth; ++x)
                std::copy_n(channels, pixelSamples - alpha, &samples[y * stride + x * pixelSamples]);
        }
        // The pixmap borrows this buffer. Another call refills it, so a pixmap must be finished
        // with before the next one is made.
        return PixmapHandle::from(context.get(), fz_new_pixmap_with_data, colors, kWidth, kHeight, nullptr, alpha,
                                  stride, samples.data());
    }
    PixmapHandle rgbPixmap(bool alpha = true) { return pixmapOf(fz_device_rgb(context.get()), alpha); }

    const test::TempDir folder;
    const ContextHandle context = newContext();
    std::vector<std::uint8_t> samples;
};

struct Format {
    const char* name;
    void (*write)(fz_context*, fz_pixmap*, const QString&);
    std::string signature;
    // Largest difference allowed per channel: JPEG is lossy, while the other formats must return
    // the exact colour.
    int tolerance;
};

// The JPEG signature contains zero bytes, so its length of 18 is given; without it the string
// would end at the first zero.
const Format kFormats[] = {
    {"jpeg", fz_write_jpeg, {"\xFF\xD8\xFF\xE0\0\x10JFIF\0\1\1\0\0\1\0\1", 18}, 3},
    {"png", [](auto* context, auto* pixmap, const QString& path) { fz_write_png(context, pixmap, path); }, "\x89PNG",
     0},
    {"bmp", fz_write_bmp, "BM\xF6\x18", 0},
    {"tiff", fz_write_tiff, "MM", 0},
    {"gif", fz_write_gif, "GIF87a", 0},
};

class PixmapWriter : public Pixmaps, public testing::WithParamInterface<Format> {
protected:
    void write(const PixmapHandle& pixmap, const QString& path) { GetParam().write(context.get(), pixmap.get(), path); }

    /// Qt decodes the other formats; MuPDF has a TIFF decoder of its own.
    QImage readBack(const QString& path) {
        if (QImage image = QImage::fromData(readWholeFile(path).value()); !image.isNull())
            return image;
        const auto image = ImageHandle::from(context.get(), fz_new_image_from_file, nativePath(path).c_str());
        const auto pixmap = PixmapHandle::from(context.get(), fz_get_pixmap_from_image, image.get(), nullptr, nullptr,
                                               nullptr, nullptr);
        // The QImage only wraps the pixmap's samples, so it is copied before the pixmap is
        // released on return.
        return QImage(pixmap->samples, pixmap->w, pixmap->h, pixmap->stride, QImage::Format_RGBA8888).copy();
    }
};

TEST_P(PixmapWriter, WritesWhatAnotherDecoderReadsBack) {
    for (const bool alpha : {true, false}) {
        SCOPED_TRACE(alpha);
        // The name has no extension and is not ASCII: the format must be told from the content,
        // and the path must survive its conversion for MuPDF.
        const QString path = folder.path("페이지");
        write(rgbPixmap(alpha), path);
        EXPECT_TRUE(readWholeFile(path)->toStdString().starts_with(GetParam().signature));
        const QImage image = readBack(path);
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        EXPECT_THAT(image.pixel(0, 0), IsNear(kTopColor, GetParam().tolerance));
        EXPECT_THAT(image.pixel(kWidth - 1, kHeight - 1), IsNear(kBottomColor, GetParam().tolerance));
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 255);
    }
}

TEST_P(PixmapWriter, NamesAFileThatCannotBeCreated) {
    // The folder "missing" is never made, so creating the file fails. The 200 letters show that
    // the message carries a long path whole.
    const QString path = folder.path("missing/" + QString(200, u'p'));
    EXPECT_THAT([&] { write(rgbPixmap(), path); }, ThrowsMessage<PdfError>(HasSubstr(path.toStdString())));
}

TEST_P(PixmapWriter, LeavesNothingBehindWhenTheDiskIsFull) {
    const QString path = folder.path("full");
    // On Linux, /dev/full can be opened but every write to it fails for lack of space, so the
    // error comes after the file was opened.
    ASSERT_TRUE(QFile::link("/dev/full", path));
    EXPECT_THROW(write(rgbPixmap(), path), PdfError);
    EXPECT_FALSE(sysFileExists(path));
}

TEST_P(PixmapWriter, RefusesCmyk) {
    // CMYK has four samples per pixel, just as RGB with alpha has, so the sample count alone
    // cannot tell them apart.
    EXPECT_THAT([&] { write(pixmapOf(fz_device_cmyk(context.get()), false), folder.path("cmyk")); },
                ThrowsMessage<PdfError>(HasSubstr(std::string("rgb to write as ") + GetParam().name)));
    EXPECT_THAT(folder.files(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Every, PixmapWriter, testing::ValuesIn(kFormats),
                         [](const auto& info) { return info.param.name; });

TEST_F(Pixmaps, PngTakesGreyAndKeepsAlphaOnlyOnRequest) {
    // The colour type follows 8 bytes of signature, 8 of chunk length and type, 8 of width and
    // height and 1 of bit depth: 25.
    constexpr int kColorTypeAt = 25;
    const struct {
        fz_colorspace* colors;
        bool saveAlpha;
        int colorType;
    } cases[] = {{fz_device_gray(context.get()), false, 0},
                 {fz_device_gray(context.get()), true, 4},
                 {fz_device_rgb(context.get()), false, 2},
                 {fz_device_rgb(context.get()), true, 6}};
    for (const auto& [colors, saveAlpha, colorType] : cases) {
        fz_write_png(context.get(), pixmapOf(colors, true).get(), folder.path("page.png"), saveAlpha);
        EXPECT_EQ(test::readFile(folder.path("page.png")).at(kColorTypeAt), colorType);
        // Grey pixels pass this too, because the fixture stored the red value as their grey.
        EXPECT_EQ(qRed(QImage(folder.path("page.png")).pixel(kWidth - 1, 0)), kTopColor.red());
    }
}

}  // namespace
}  // namespace lumvex
