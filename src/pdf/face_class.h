#pragma once

#include <optional>
#include <string>

#include <mupdf/fitz.h>

#include "base/panose.h"

namespace lumvex {

/// Whether the font program of `font` says that its face has serifs: by the family class of its OS/2 table, else by
/// the serif style of its PANOSE numbers. Nothing where the program has no such table, as a bare CFF program or a
/// subset stripped of it, or where the table leaves the question open, as for a script or a symbol face. Calls
/// nothing that can throw.
std::optional<bool> fontProgramSaysSerif(fz_context* context, fz_font* font);

/// The PANOSE digits of the OS/2 table of the font program of `font`. Nothing where it has no such table, or where
/// every digit is 0, which says nothing of any feature. Calls nothing that can throw.
std::optional<Panose> fontProgramPanose(fz_context* context, fz_font* font);

/// The family that the font program of `font` names. Empty where it names none, or only its PostScript name or a
/// subset's.
std::string fontProgramFamily(fz_context* context, fz_font* font);

}  // namespace lumvex
