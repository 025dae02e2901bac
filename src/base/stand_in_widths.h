#pragma once

#include <cstdint>

namespace lumvex {

/// How much a reader that lacks a document's font can be known to need for a character, in the broad faces it falls
/// back on.
enum class StandInKind : std::uint8_t {
    Measured,   ///< a character of the Latin alphabet or common punctuation, measured one by one in each stand-in
    Square,     ///< an East Asian character, which every face sets an em wide
    Estimated,  ///< a character of another script or a sign: at most the widest of its range in the stand-ins
    Unknown,    ///< no stand-in has it, and a reader takes it from whatever face it finds
};

/// The widths, in ems, that the broadest faces readers fall back on (DejaVu Sans and DejaVu Serif, each upright and
/// slanted) set a character at the most.
struct StandInWidth {
    StandInKind kind = StandInKind::Unknown;
    double ems = 0;
    double boldEms = 0;
    /// A letter, digit or sign of the alphabets before Hangul, which a monospaced face sets on its pitch.
    bool pitched = false;

    double emsIn(bool bold) const { return bold ? boldEms : ems; }
};

/// The pitch, in ems, of the monospaced faces that readers fall back on.
constexpr double kStandInPitch = 0.6;

/// The stand-ins' width for one UTF-16 unit. A letter with an accent that no stand-in measures on its own takes the
/// width of its letter. A low surrogate, which only follows its high half, is 0 wide; the high half counts as an
/// East Asian character, since most characters beyond the first plane are. A character that none of the tables
/// holds is an em wide.
StandInWidth standInWidthOf(char16_t unit);

}  // namespace lumvex
