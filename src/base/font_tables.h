#pragma once

#include <QStringView>

namespace lumvex {

/// The class, 0 to 94, of a font family, or `defaultClass` for one that is not known. Case matters.
int fontClassOf(QStringView family, int defaultClass);

/// The width factor of a class; 115 for a number that names none.
double fontWidthFactor(unsigned fontClass);

}  // namespace lumvex
