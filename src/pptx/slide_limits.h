#pragma once

#include "ooxml/dml_units.h"

// The schema bounds a slide's sides, and a presentation whose slides lie outside them does not open.

namespace lumvex::pptx {

constexpr Emu kMinSlideSide = 914400;
constexpr Emu kMaxSlideSide = 51206400;

}  // namespace lumvex::pptx
