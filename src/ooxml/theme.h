#pragma once

#include <QString>
#include <string_view>

#include "ooxml/package.h"

namespace lumvex {

/// Writes the one theme that documents and presentations carry. Only its name can vary.
struct COgDMLThemeWriter {
    QString name = QStringLiteral("Office Theme");

    void writeTheme(COgXmlPackage& package, std::string_view partName) const;
};

}  // namespace lumvex
