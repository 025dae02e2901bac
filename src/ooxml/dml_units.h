#pragma once

#include <cstdint>

#include "base/units.h"
#include "ooxml/xml_value.h"

namespace lumvex {

/// A length in English Metric Units, 914400 to the inch.
using Emu = std::int64_t;

constexpr Emu kEmuPerTwip = kEmuPerInch / kTwipsPerInch;
constexpr Emu kEmuPerPoint = kEmuPerInch / kPointsPerInch;

constexpr Emu twipsToEmu(std::int64_t twips) {
    return twips * kEmuPerTwip;
}

/// Angles are in 60000ths of a degree, clockwise.
constexpr int kQuarterTurn = 5400000;

/// Percentages are in thousandths.
constexpr int kThousandthsPerPercent = 1000;
constexpr int kHundredPercent = 100 * kThousandthsPerPercent;

struct EmuPoint {
    Emu x = 0;
    Emu y = 0;
};

struct EmuSize {
    Emu cx = 0;
    Emu cy = 0;
};

/// A colour as the document model and the DrawingML records hold it: 0x00BBGGRR.
using BgrColor = std::uint32_t;

/// The six digits RRGGBB of a 0x00BBGGRR colour.
constexpr Hex bgrToHex(BgrColor color) {
    return {(color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF)};
}

/// The six digits RRGGBB of a 0xAARRGGBB colour.
constexpr Hex argbToHex(std::uint32_t color) {
    return {color & 0xFFFFFF};
}

}  // namespace lumvex
