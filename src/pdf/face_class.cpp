#include "pdf/face_class.h"

#include <algorithm>
#include <cstdint>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

namespace lumvex {
namespace {

constexpr FT_UShort kMissingTable = 0xFFFF;  // the version FreeType gives an OS/2 table that a font lacks

/// The classes of the OS/2 table's family class, its high byte.
enum FamilyClass : std::uint8_t {
    kOldstyleSerifs = 1,
    kTransitionalSerifs = 2,
    kModernSerifs = 3,
    kClarendonSerifs = 4,
    kSlabSerifs = 5,
    kFreeformSerifs = 7,
    kSansSerif = 8,
};

constexpr FT_Byte kLatinTextFamily = 2;  // the PANOSE family type whose further digits describe text faces
constexpr FT_Byte kFirstSerifStyle = 2;  // the PANOSE serif styles from cove to triangle; 0 and 1 say nothing
constexpr FT_Byte kFirstSansStyle = 11;  // normal, obtuse and perpendicular sans, then flared and rounded
constexpr FT_Byte kLastSansStyle = 15;

std::optional<bool> serifOfFamilyClass(FT_Short familyClass) {
    switch (static_cast<std::uint16_t>(familyClass) >> 8) {
        case kOldstyleSerifs:
        case kTransitionalSerifs:
        case kModernSerifs:
        case kClarendonSerifs:
        case kSlabSerifs:
        case kFreeformSerifs: return true;
        case kSansSerif: return false;
        default: return std::nullopt;  // no class, ornamentals, scripts, symbols
    }
}

std::optional<bool> serifOfPanose(const FT_Byte (&panose)[10]) {
    const FT_Byte serifStyle = panose[1];
    if (panose[0] != kLatinTextFamily || serifStyle < kFirstSerifStyle || serifStyle > kLastSansStyle)
        return std::nullopt;
    return serifStyle < kFirstSansStyle;
}

/// The OS/2 table of the font program, or null.
const TT_OS2* os2TableOf(fz_context* context, fz_font* font) {
    const auto face = static_cast<FT_Face>(font ? fz_font_ft_face(context, font) : nullptr);
    if (!face || !FT_IS_SFNT(face))
        return nullptr;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    return os2 && os2->version != kMissingTable ? os2 : nullptr;
}

}  // namespace

std::optional<bool> fontProgramSaysSerif(fz_context* context, fz_font* font) {
    const TT_OS2* os2 = os2TableOf(context, font);
    if (!os2)
        return std::nullopt;
    if (const std::optional<bool> serif = serifOfFamilyClass(os2->sFamilyClass))
        return serif;
    return serifOfPanose(os2->panose);
}

std::optional<Panose> fontProgramPanose(fz_context* context, fz_font* font) {
    const TT_OS2* os2 = os2TableOf(context, font);
    if (!os2)
        return std::nullopt;
    Panose panose;
    std::ranges::copy(os2->panose, panose.begin());
    if (std::ranges::all_of(panose, [](std::uint8_t digit) { return digit == 0; }))
        return std::nullopt;
    return panose;
}

std::string fontProgramFamily(fz_context* context, fz_font* font) {
    const auto face = static_cast<FT_Face>(font ? fz_font_ft_face(context, font) : nullptr);
    if (!face || !face->family_name)
        return {};
    const char* postScriptName = FT_Get_Postscript_Name(face);
    const std::string family = face->family_name;
    const bool isPostScriptName = postScriptName && family == postScriptName;
    return isPostScriptName || family.find('+') != std::string::npos ? std::string() : family;
}

}  // namespace lumvex
