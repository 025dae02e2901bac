#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include <gmock/gmock.h>

namespace lumvex::test {

inline std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// A picture file whose upper half is `top` and whose lower half is white.
inline std::string pictureFile(QSize size, QColor top, QImage::Format format = QImage::Format_RGB32,
                               const char* fileFormat = "jpg") {
    QImage image(size, format);
    image.fill(Qt::white);
    QImage(image.bits(), size.width(), size.height() / 2, image.bytesPerLine(), format).fill(top);
    QBuffer buffer;
    image.save(&buffer, fileFormat, 95);
    return buffer.data().toStdString();
}

/// Matches a `QRgb` whose channels are at most `tolerance` from those of `color`.
MATCHER_P2(IsNear, color, tolerance, "") {
    const QColor expected(color);
    *result_listener << "which is " << QColor(arg).name().toStdString() << ", not " << expected.name().toStdString();
    return std::abs(qRed(arg) - expected.red()) <= tolerance && std::abs(qGreen(arg) - expected.green()) <= tolerance &&
           std::abs(qBlue(arg) - expected.blue()) <= tolerance;
}

}  // namespace lumvex::test
