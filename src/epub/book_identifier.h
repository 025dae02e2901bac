#pragma once

#include <QString>
#include <optional>

namespace lumvex::epub {

/// "urn:uuid:" and a new random UUID.
QString randomBookIdentifier();

/// "urn:uuid:" and a UUID made from the bytes of the file at `path`: the same bytes give the same identifier, wherever
/// the file lies and whatever it is called. Nothing when the file cannot be read.
std::optional<QString> bookIdentifierOf(const QString& path);

}  // namespace lumvex::epub
