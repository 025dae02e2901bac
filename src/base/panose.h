#pragma once

#include <array>
#include <cstdint>

namespace lumvex {

/// The ten PANOSE digits by which a font program classes its face: family kind, serif style, weight, proportion and
/// so on. Office readers pick a stand-in for a missing font by them.
using Panose = std::array<std::uint8_t, 10>;

}  // namespace lumvex
