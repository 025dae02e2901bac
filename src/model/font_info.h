#pragma once

#include <QString>
#include <cstdint>

#include "page/text_line.h"

namespace lumvex {

/// A colour as 0x00BBGGRR, red in the low byte.
using Bgr = uint32_t;

struct FontFlags {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool spareFlag = false;  ///< tells fonts apart and is never written

    bool operator==(const FontFlags&) const = default;
};

/// A font with its size, colour and style, as cells refer to it.
struct CFontInfo {
    QString name{};
    float size = 0;  ///< in points
    Bgr color = 0;
    FontFlags flags{};
    GenericFamily generic = GenericFamily::SansSerif;  ///< what a reader without the font shows instead
    bool genericGuessed = false;                       ///< nothing that the font or its name says told `generic`
    std::optional<Panose> panose{};                    ///< the font program's own

    void set(const QString& newName, float newSize, Bgr newColor, FontFlags newFlags = {});

    bool operator==(const CFontInfo&) const = default;
};

/// The style of a run of a paragraph.
struct CTextAttrInfo : CFontInfo {
    const QString& getFontName() const { return name; }
    float getSize() const { return size; }
    Bgr getColor() const { return color; }
    bool isBold() const { return flags.bold; }
    bool isItalic() const { return flags.italic; }
    bool isUnderline() const { return flags.underline; }
    bool isStrike() const { return flags.strike; }

    bool operator==(const CTextAttrInfo&) const = default;
};

/// The font in which `span` is set.
CFontInfo fontOf(const TextSpan& span);

uint qHash(const CFontInfo& font);

}  // namespace lumvex
