#pragma once

namespace lumvex::pptx {

/// The name of the preset geometry or text warp that has this Office drawing shape type, or null when there is none.
const char* presetShapeName(int shapeType);

}  // namespace lumvex::pptx
