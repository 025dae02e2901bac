#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/oox_image.h"
#include "ooxml/content_types.h"

namespace lumvex {

enum class JpegExtension { Short, Long };  ///< ".jpg" or ".jpeg"

/// The path "fImage<n>.<extension>" in the work folder, for the first n from `number` on that names no file.
QString makeMediaFileName(int number, MediaType type, JpegExtension jpeg);

/// Writes a new media work file and returns its path. A failed write leaves no file.
std::optional<QString> writeMediaFile(int number, const QByteArray& bytes, MediaType type, JpegExtension jpeg);

/// Writes JPEG bytes to a media work file, which the returned image owns. Null without bytes, or when writing fails.
std::unique_ptr<COOXImage> createMediaFileImage(const QByteArray& bytes, const BRect& box, int number,
                                                JpegExtension jpeg = JpegExtension::Long);

/// The name of an image's work file, and so of its media part: "fImage3.jpeg".
std::string mediaName(const COOXImage& image);

/// Whether there are bytes to make a media file of.
bool hasEncodedData(const COOXImage* image);

/// The media files of one save, in the order of the document's pictures. Until they are stored, the files go
/// with the list.
class COgDMLImageList {
public:
    /// Writes the bytes of a picture to the next media file and returns the image that stands for that file.
    /// Null when the picture has no bytes or the file cannot be written; its file number is used up all the same.
    COOXImage* add(const COOXImage* picture, const BRect& box);

    bool empty() const { return images_.empty(); }
    /// Whether one of the files is of this type.
    bool holds(MediaType type) const;

    /// Registers every file as a part in `folder`, such as "word/media/". The files then belong to the package.
    void storeImages(COgXmlPackage& package, std::string_view folder);
    void addImageDefaults(ContentTypes& types) const;

private:
    std::vector<std::unique_ptr<COOXImage>> images_;
    int mediaCounter_ = 0;
};

}  // namespace lumvex
