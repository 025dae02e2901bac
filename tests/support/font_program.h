#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/pdf_builder.h"

namespace lumvex::test {

/// What an OS/2 table says of a face's kind.
struct FaceClass {
    std::uint16_t familyClass = 0;          ///< the class in the high byte, the subclass in the low one
    std::array<std::uint8_t, 10> panose{};  ///< all 0: says nothing
};

/// A TrueType font program for a FontFile2 stream, of half an em to each glyph: an empty .notdef, an empty glyph that
/// every byte code of the Mac Roman cmap shows, and a square as glyph 2. Without `face` it has no OS/2 table, as many
/// subsets do.
std::string trueTypeProgram(const std::optional<FaceClass>& face);

/// A simple TrueType font dictionary, for a page's font resources, that embeds `trueTypeProgram(face)` under `name`
/// with the descriptor's `flags` and shows "A" to "Z".
std::string embeddedTrueTypeFont(PdfBuilder& builder, const std::string& name, const std::optional<FaceClass>& face,
                                 int flags);

/// A simple Type 1 font dictionary, for a page's font resources, that embeds a Type 1 program under `name`: its font
/// dictionary names the family `family` and the PostScript name `programName`, and "A" to "Z" show a square of half
/// an em. The font is standard encoded and has no ToUnicode map.
std::string embeddedTypeOneFont(PdfBuilder& builder, const std::string& name, const std::string& family,
                                const std::string& programName);

/// A Type 0 font dictionary over `trueTypeProgram`, whose two-byte codes are CIDs (Identity-H): CID 32 shows the
/// empty glyph, as a space does, and the others up to 127 the square. `toUnicode` holds the mappings of its ToUnicode
/// map: "1 beginbfrange <0041> <005A> <0041> endbfrange".
std::string identityFont(PdfBuilder& builder, std::string_view toUnicode);

}  // namespace lumvex::test
