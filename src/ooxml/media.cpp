/*
 * Turns picture bytes into numbered files in the temp folder and hands them to a package as media
 * parts. The list's add counts up, has the bytes written under a free name and keeps an image that
 * points at the file. The file's name later becomes the part's name, so it must be read before
 * storeImages, which passes the files on and clears their paths.
 */
#include "ooxml/media.h"

#include <algorithm>
#include <utility>

#include "base/file_system.h"
#include "base/job_state.h"

namespace lumvex {
namespace {

const char* extensionOf(MediaType type, JpegExtension jpeg) {
    switch (type) {
        case MediaType::Jpeg: return jpeg == JpegExtension::Long ? ".jpeg" : ".jpg";
        case MediaType::Gif: return ".gif";
        case MediaType::Png: return ".png";
        case MediaType::Bmp: return ".bmp";
        case MediaType::Tiff: return ".tiff";
        case MediaType::Wmf: return ".wmf";
        case MediaType::Emf: return ".emf";
        default: return "";
    }
}

}  // namespace

QString makeMediaFileName(int number, MediaType type, JpegExtension jpeg) {
    QString path;
    do {
        // The test covers the exact name, so fImage3.png does not block fImage3.jpeg. If
        // fImage3.jpeg is taken, number 3 yields fImage4.jpeg, while the caller's own counter
        // stays at 3.
        path = getTempDir() + "fImage" + QString::number(number++) + extensionOf(type, jpeg);
    } while (sysFileExists(path));
    return path;
}

std::optional<QString> writeMediaFile(int number, const QByteArray& bytes, MediaType type, JpegExtension jpeg) {
    const QString path = makeMediaFileName(number, type, jpeg);
    if (!writeWholeFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        sysDeleteFile(path);
        return std::nullopt;
    }
    return path;
}

std::unique_ptr<COOXImage> createMediaFileImage(const QByteArray& bytes, const BRect& box, int number,
                                                JpegExtension jpeg) {
    if (bytes.isEmpty())
        return nullptr;
    auto image = std::make_unique<COOXImage>();
    // The type is fixed here and the bytes are not inspected, so callers must pass JPEG data.
    const std::optional<QString> path = writeMediaFile(number, bytes, MediaType::Jpeg, jpeg);
    if (!path)
        return nullptr;
    image->workFile = *path;
    image->imageType = MediaType::Jpeg;
    image->dataLength = bytes.size();
    image->placement = box;
    return image;
}

std::string mediaName(const COOXImage& image) {
    return image.workFile.section('/', -1).toStdString();
}

bool hasEncodedData(const COOXImage* image) {
    return image && image->getEncodedData() && !image->getEncodedData()->isEmpty();
}

COOXImage* COgDMLImageList::add(const COOXImage* picture, const BRect& box) {
    ++mediaCounter_;
    auto image =
        hasEncodedData(picture) ? createMediaFileImage(*picture->getEncodedData(), box, mediaCounter_) : nullptr;
    if (!image)
        return nullptr;
    // This can lag behind the file number: if the first picture fails, the second gets file number
    // 2 but list number 1.
    image->listNumber = static_cast<int>(images_.size()) + 1;
    // The pointer stays valid when the vector grows, because growth moves the unique_ptr and not
    // the image.
    return images_.emplace_back(std::move(image)).get();
}

bool COgDMLImageList::holds(MediaType type) const {
    return std::ranges::any_of(images_, [type](const auto& image) { return image->imageType == type; });
}

void COgDMLImageList::storeImages(COgXmlPackage& package, std::string_view folder) {
    for (const auto& image : images_) {
        package.addFilePart(std::string(folder) + mediaName(*image), image->workFile);
        // Gives up the image's claim to the file. The part name above is cut from this path, so
        // clearing comes last.
        image->workFile.clear();
    }
}

void COgDMLImageList::addImageDefaults(ContentTypes& types) const {
    for (const auto& image : images_)
        types.addImageDefault(image->imageType);
}

}  // namespace lumvex
