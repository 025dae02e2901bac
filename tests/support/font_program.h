#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "support/pdf_builder.h"

namespace lumvex::test {

/// What an OS/2 table says of a face's kind.
struct FaceClass {
    std::uint16_t familyClass = 0;          ///< the class in the high byte, the subclass in the low one
    std::array<std::uint8_t, 10> panose{};  ///< all 0: says nothing
};

/// A TrueType font program of two empty glyphs, for a FontFile2 stream: .notdef and one that every byte code of
/// the Mac Roman cmap shows. Without `face` it has no OS/2 table, as many subsets do.
std::string trueTypeProgram(const std::optional<FaceClass>& face);

/// A simple TrueType font dictionary, for a page's font resources, that embeds `trueTypeProgram(face)` under `name`
/// with the descriptor's `flags` and shows "A" to "Z".
std::string embeddedTrueTypeFont(PdfBuilder& builder, const std::string& name, const std::optional<FaceClass>& face,
                                 int flags);

}  // namespace lumvex::test
