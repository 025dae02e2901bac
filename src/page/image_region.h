#pragma once

#include <QList>
#include <QString>

#include "page/pixel_box.h"
#include "page/text_line.h"

namespace lumvex {

/// A box in points, measured from the page's top left corner.
struct PointBox {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }

    bool operator==(const PointBox&) const = default;
};

enum class RegionKind {
    Frame = 3,     ///< becomes a text box: a filled and outlined box with text in it, or lines that cannot flow
    Graphics = 4,  ///< paths that touch each other
    Image = 5,     ///< an image, with the drawings that touch it
};

/// A part of a page that is placed by itself, as a picture or as a text box.
struct ImageRegion {
    PointBox box{};
    RegionKind kind = RegionKind::Graphics;
    QList<int> nodes{};       ///< the `seq` of each display node that draws it
    QList<TextLine> lines{};  ///< a frame's text, relative to the top left corner of `pixelBox`
    PixelBox pixelBox{};
    int imageWidth = 0;
    int imageHeight = 0;
    QString imagePath{};  ///< where its picture is saved; empty when it has none
    QString imageFile{};  ///< the last component of that path
    bool isPicture = false;
};

}  // namespace lumvex
