#pragma once

#include <cstdint>

#include "ooxml/package.h"

namespace lumvex::pptx {

/// The lowest id that a master may have. Its layouts take the ids after it.
constexpr std::uint32_t kMasterId = 0x80000000;

/// Writes the fixed master, which is laid out for 4:3 slides. Slides show nothing of it.
void writeSlideMaster(COgXmlPackage& package);
void writeSlideMasterRels(COgXmlPackage& package);

}  // namespace lumvex::pptx
