#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/geometry.h"
#include "image/packed_bitmap.h"

namespace lumvex {

/// The format of a picture file.
enum class MediaType : std::uint8_t {
    None = 0,
    Jpeg = 1,
    Gif = 2,
    Png = 3,
    Bmp = 4,
    Tiff = 9,
    Wmf = 10,
    Emf = 11,
    Pict = 21
};

/// What an image object holds. With several, the first of this list counts.
enum class ImageKind { Encoded = 1, Bitmap = 2, ScaledBitmap = 4, Empty = 0 };

/// A picture on its way into an Office document: the bytes of an image file, or a decoded bitmap.
///
/// The object owns the file that `workFile` names, and deletes it when it is destroyed.
class COOXImage {
public:
    COOXImage() = default;
    COOXImage(const COOXImage&) = delete;
    COOXImage& operator=(const COOXImage&) = delete;
    ~COOXImage();

    /// Shares the bytes with the caller.
    void setData(const QByteArray& bytes) { encodedData_ = bytes; }
    void takeData(QByteArray&& bytes) { encodedData_ = std::move(bytes); }
    /// Null when the object holds no encoded bytes.
    const QByteArray* getEncodedData() const { return encodedData_ ? &*encodedData_ : nullptr; }

    void setBitmap(std::unique_ptr<PackedBitmap> bitmap) { bitmap_ = std::move(bitmap); }
    void setScaledBitmap(std::unique_ptr<PackedBitmap> bitmap) { scaledBitmap_ = std::move(bitmap); }
    void setSecondBitmap(std::unique_ptr<PackedBitmap> bitmap) { secondBitmap_ = std::move(bitmap); }
    /// The bitmap given to `setBitmap`, or null.
    const PackedBitmap* getData() const { return bitmap_.get(); }

    ImageKind getKind() const;

    /// True when both hold the same encoded bytes or the very same bitmap. An image of another kind equals nothing,
    /// not even itself.
    bool isEqual(const COOXImage& other) const;

    // What a writer notes about a picture that it has turned into a media part.
    MediaType imageType = MediaType::None;
    int dataLength = 0;      ///< the bytes in `workFile`
    int listNumber = 0;      ///< the place in the writer's image list, from 1
    BRect placement;         ///< in twips
    QString workFile;        ///< the full path of the media work file, or empty
    QString relationshipId;  ///< by which `sourcePart` refers to the picture
    QString sourcePart;
    int partCode = -1;  ///< the writer's own code for `sourcePart`

private:
    std::optional<QByteArray> encodedData_;
    std::unique_ptr<PackedBitmap> bitmap_;
    std::unique_ptr<PackedBitmap> scaledBitmap_;
    std::unique_ptr<PackedBitmap> secondBitmap_;
};

}  // namespace lumvex
