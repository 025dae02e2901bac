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

    /// The family that answers to `name`, or else `name` itself.
    QString resolve(const QString& name) const { return byName_.value(name, name); }

private:
    QHash<QString, QString> byName_;
};

struct MappedFont {
    QString family{};   ///< at most 31 bytes as UTF-8
    bool bold = false;  ///< the name says bold, or a weight of semibold or more: "Dem", "Sb", "Hv", "Blk", "W6"
    bool italic = false;
};

/// The family and the style that the name of a PDF font tells: "ABCDEF+Arial-BoldMT" is a bold "Arial".
MappedFont mapFontName(const QString& pdfName, const FontFamilies& families);

}  // namespace lumvex
