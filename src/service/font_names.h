#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace lumvex {

/// Finds font families by their names, with or without spaces.
class FontFamilies {
public:
    /// Of two families that answer to one name, the earlier wins.
    explicit FontFamilies(const QStringList& families);

    /// The families on this machine, listed at the first call.
    static const FontFamilies& installed();

    /// The family that answers to `name`; empty when none does.
    QString find(const QString& name) const { return byName_.value(name); }

private:
    QHash<QString, QString> byName_;
};

struct MappedFont {
    QString family{};   ///< at most 31 bytes as UTF-8
    bool bold = false;  ///< the name says bold, or a weight of semibold or more: "Dem", "Sb", "Hv", "Blk", "W6"
    bool italic = false;
};

/// The family and the style that the name of a PDF font tells: "ABCDEF+Arial-BoldMT" is a bold "Arial". A family
/// that `families` lacks but the font tables know gets the tables' spelling, so "TimesNewRomanPSMT" is "Times New
/// Roman" on any machine. A name that neither knows is that of the family which the font program names, where
/// `programFamily` gives one. A name that holds no family, as "+2", gives an empty one.
MappedFont mapFontName(const QString& pdfName, const FontFamilies& families, const QString& programFamily = {});

}  // namespace lumvex
