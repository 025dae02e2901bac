#pragma once

#include <QString>
#include <QStringView>

namespace lumvex {

/// The class, 0 to 94, of a font family, or `defaultClass` for one that is not known. Case matters.
int fontClassOf(QStringView family, int defaultClass);

/// The width factor of a class; 115 for a number that names none.
double fontWidthFactor(unsigned fontClass);

/// The family of the tables that `name` spells with its spaces left out, in the family's own spelling: "Times New
/// Roman" for "TimesNewRoman", "SimSun" for "SimSun". Case matters. Empty where no family is spelled so.
QString fontTableFamily(QStringView name);

}  // namespace lumvex
