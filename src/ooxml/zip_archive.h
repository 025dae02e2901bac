#pragma once

#include <QString>
#include <span>

#include "ooxml/package.h"

namespace lumvex {

/// Writes a ZIP archive of these parts, in this order. All are deflated, except that "mimetype" is stored.
/// A missing work file, a failed write or a cancelled job gives false and no archive.
bool saveToZip(const QString& archivePath, std::span<const COgXmlPartName> parts);

}  // namespace lumvex
