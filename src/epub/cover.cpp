#include "epub/cover.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include "base/file_system.h"

namespace lumvex::epub {
namespace {

// Qt is handed bytes and not paths, which it would encode by the host's locale.

QImage readImage(const QString& path) {
    QByteArray bytes = readWholeFile(path).value_or(QByteArray());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool writeJpeg(const QImage& image, const QString& path) {
    QBuffer buffer;
    return QImageWriter(&buffer, "jpg").write(image) &&
           writeWholeFile(path, {buffer.data().constData(), static_cast<std::size_t>(buffer.size())});
}

/// JPEG has no transparency, and would show black in its place.
QImage onWhite(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image;
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return opaque;
}

}  // namespace

std::optional<QSize> copyAsJpeg(const QString& source, const QString& target) {
    const QImage image = readImage(source);
    if (image.isNull())
        return std::nullopt;
    if (!writeJpeg(onWhite(image), target)) {
        sysDeleteFile(target);
        return std::nullopt;
    }
    return image.size();
}

}  // namespace lumvex::epub
