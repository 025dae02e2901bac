#pragma once

#include <memory>

#include "image/oox_image.h"

// Black and white patterns of 8 x 8 pixels, known by their index.

namespace lumvex {

constexpr int kBrushPatternCount = 59;

/// An image whose encoded bytes are the pattern as a one-bit bitmap with its header and palette. Null for an index that
/// names no pattern.
std::unique_ptr<COOXImage> makePatternImage(int index);

/// The lowest index of the pattern that such an image shows. Only the first 48 patterns are recognised; anything else,
/// null included, gives -1.
int matchPatternRows(const COOXImage* image);
/// The same for a bitmap whose rows are single bytes and run from the bottom up.
int matchPatternBytes(const COOXImage* image);

}  // namespace lumvex
