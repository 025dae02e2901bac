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

std::optional<QString> bookIdentifierOf(const QString& path, std::span<const int> pages) {
    QFile file(path);
    QCryptographicHash fileDigest(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !fileDigest.addData(&file))
        return std::nullopt;

    // The file's digest has a fixed length, so no other file and page list can spell the same name.
    QByteArray name = fileDigest.result();
    for (const int page : pages) {
        const auto number = static_cast<quint32>(page);
        for (int shift = 0; shift < 32; shift += 8)
            name.append(static_cast<char>((number >> shift) & 0xFF));
    }
    return asUrn(QUuid::createUuidV5(kSourceFileSpace, name));
}

}  // namespace lumvex::epub
