/*
 * Checks how a JPEG file becomes an image to embed: scaled down and encoded again, or taken over
 * byte for byte. Most tests write a generated picture to a temporary folder, load it by path and
 * look at the reencoded flag and the encoded data. Input that is no usable JPEG must give an empty
 * image.
 */
#include <gmock/gmock.h>

#include "image/image_reader.h"
#include "pictures.h"
#include "support/files.h"

namespace lumvex {
namespace {

using test::IsNear;
using test::pictureFile;

class ImageReader : public testing::Test {
protected:
    // The non-ASCII file name makes these loads also prove that such paths can be opened.
    LoadedImage load(const std::string& file) { return CImageReader::loadImageFile(folder.write("그림.jpg", file)); }

    const test::TempDir folder;
};

// Sizes shrink by eighths, rounded up: 3/8 of 2480 x 3508 is 930 x 1315.5, hence 1316, and 6/8 of
// 1275 x 1650 gives 957 x 1238. The grey picture comes back as RGB32 too.
TEST_F(ImageReader, ShrinksALargePictureButKeepsItReadable) {
    const struct {
        QSize size;
        QImage::Format format;
        QColor color;
        QSize embedded;
    } cases[] = {{{2480, 3508}, QImage::Format_RGB32, QColor(200, 40, 90), {930, 1316}},
                 {{1275, 1650}, QImage::Format_Grayscale8, QColor(90, 90, 90), {957, 1238}}};
    for (const auto& [size, format, color, embedded] : cases) {
        const LoadedImage loaded = load(pictureFile(size, color, format));
        ASSERT_TRUE(loaded.image);
        EXPECT_TRUE(loaded.reencoded);
        const QImage image = QImage::fromData(*loaded.image->getEncodedData());
        EXPECT_EQ(image.size(), embedded);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_THAT(image.pixel(100, 100), IsNear(color, 6));
        EXPECT_THAT(image.pixel(100, 1200), IsNear(Qt::white, 0));
    }
}

TEST_F(ImageReader, ShrinksWhatATruncatedPictureHolds) {
    const std::string file = pictureFile({1600, 1600}, Qt::blue);
    const LoadedImage loaded = load(file.substr(0, file.size() / 4));
    ASSERT_TRUE(loaded.image);
    EXPECT_TRUE(loaded.reencoded);
    const QImage image = QImage::fromData(*loaded.image->getEncodedData());
    EXPECT_EQ(image.size(), QSize(1000, 1000));
    EXPECT_THAT(image.pixel(10, 10), IsNear(Qt::blue, 6));
}

// The path stays the same while its content changes, so a cache that went by the path alone would
// return the red picture for the blue file. Loading without a cache gives the picture to compare
// with.
TEST_F(ImageReader, ACacheGivesEachFileItsOwnPicture) {
    ByteCache cache;
    for (const QColor color : {Qt::red, Qt::blue, Qt::red}) {
        const QString path = folder.write("page.jpg", pictureFile({1000, 1000}, color));
        EXPECT_TRUE(CImageReader::loadImageFile(path, &cache).image->isEqual(*CImageReader::loadImageFile(path).image));
    }
}

TEST_F(ImageReader, EmbedsTheFileItselfWhenShrinkingWouldGainNothing) {
    for (const QSize size : {QSize(300, 200), QSize(900, 900), QSize(4000, 40)}) {
        const std::string file = pictureFile(size, Qt::red);
        const LoadedImage loaded = load(file);
        ASSERT_TRUE(loaded.image);
        EXPECT_FALSE(loaded.reencoded);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
        EXPECT_TRUE(loaded.image->getEncodedData()->toStdString() == file) << size.width();
    }
}

TEST_F(ImageReader, EmbedsTheFileItselfWhenItsPixelsCannotBeDecoded) {
    std::string file = pictureFile({1000, 1000}, Qt::red);
    file[file.find("\xFF\xC0") + 12] = 3;  // the first component's quantisation table, which does not exist
    const LoadedImage loaded = load(file);
    ASSERT_TRUE(loaded.image);
    EXPECT_TRUE(loaded.image->getEncodedData()->toStdString() == file);
}

// A PNG under a .jpg name, a JPEG cut off within its header, an empty file, a path to nothing and
// a folder all give no image.
TEST_F(ImageReader, LoadsNothingButJpeg) {
    EXPECT_FALSE(load(pictureFile({8, 8}, Qt::red, QImage::Format_RGB32, "png")).image);
    EXPECT_FALSE(load(pictureFile({8, 8}, Qt::red).substr(0, 100)).image);
    EXPECT_FALSE(load("").image);
    EXPECT_FALSE(CImageReader::loadImageFile(folder.path("missing.jpg")).image);
    EXPECT_FALSE(CImageReader::loadImageFile(folder.path()).image);
}

}  // namespace
}  // namespace lumvex
