/*
 * Deletes an image's work file with the image, and ranks its contents to tell which kind it holds
 * and whether two images are equal.
 */
#include "image/oox_image.h"

#include "base/file_system.h"

namespace lumvex {

COOXImage::~COOXImage() {
    if (!workFile.isEmpty())
        sysDeleteFile(workFile);
}

ImageKind COOXImage::getKind() const {
    if (encodedData_)
        return ImageKind::Encoded;
    if (bitmap_)
        return ImageKind::Bitmap;
    return scaledBitmap_ ? ImageKind::ScaledBitmap : ImageKind::Empty;
}

// Only this object's kind is looked up: if the other lacks that content, the comparison fails by
// itself. Bitmaps are compared by pointer, so equal pixels in two bitmaps do not count.
bool COOXImage::isEqual(const COOXImage& other) const {
    switch (getKind()) {
        case ImageKind::Encoded: return encodedData_ == other.encodedData_;
        case ImageKind::Bitmap: return bitmap_ == other.bitmap_;
        default: return false;
    }
}

}  // namespace lumvex
