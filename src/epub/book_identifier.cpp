#include "epub/book_identifier.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUuid>

namespace lumvex::epub {
namespace {

// The name space of the identifiers that this library derives from source files.
const QUuid kSourceFileSpace{"852f0d82-26f7-4a31-b53f-d8ebd980b3a4"};

QString asUrn(const QUuid& uuid) {
    return "urn:uuid:" + uuid.toString(QUuid::WithoutBraces);
}

}  // namespace

QString randomBookIdentifier() {
    return asUrn(QUuid::createUuid());
}

std::optional<QString> bookIdentifierOf(const QString& path) {
    QFile file(path);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
        return std::nullopt;
    return asUrn(QUuid::createUuidV5(kSourceFileSpace, digest.result()));
}

}  // namespace lumvex::epub
