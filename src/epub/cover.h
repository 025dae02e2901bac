#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace lumvex::epub {

/// Reads the picture at `source`, in the format that its suffix names, and writes it to `target` as a JPEG on white.
/// Returns its size in pixels; none, and no target, when either step fails.
std::optional<QSize> copyAsJpeg(const QString& source, const QString& target);

}  // namespace lumvex::epub
