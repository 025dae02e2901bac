#pragma once

#include <QString>
#include <optional>
#include <span>

namespace lumvex::epub {

/// "urn:uuid:" and a new random UUID.
QString randomBookIdentifier();

/// "urn:uuid:" and a UUID made from the bytes of the file at `path` and the `pages` of it that the book holds, in their
/// order: the same bytes and pages give the same identifier, wherever the file lies and whatever it is called, and an
/// excerpt is told apart from the whole. Nothing when the file cannot be read.
std::optional<QString> bookIdentifierOf(const QString& path, std::span<const int> pages);

}  // namespace lumvex::epub
