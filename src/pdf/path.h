#pragma once

#include <span>
#include <vector>

#include <mupdf/fitz.h>

namespace lumvex {

/// One step of a path, in the path's own coordinates.
struct PathItem {
    enum class Kind { MoveTo = 0, LineTo = 1, CurveTo = 2, ClosePath = 3 };

    Kind kind = Kind::MoveTo;
    fz_point point{};  ///< where the step ends; (0, 0) for `ClosePath`
};

/// The steps of a path. A rectangle is a move, three lines and a close.
std::vector<PathItem> flattenPath(fz_context* context, const fz_path& path);

/// The length of a path written out as kinds and coordinates: 3 for a move or a line, 7 for a curve, 1 for a close.
int countPathElements(std::span<const PathItem> items);

constexpr int kSegmentElements = 6;     ///< a move and a line
constexpr int kRectangleElements = 13;  ///< a move, three lines and a close

/// The box around a path under `ctm`, widened by the stroke if there is one. Throws `PdfError`.
fz_rect boundPath(fz_context* context, const fz_path& path, const fz_stroke_state* stroke, const fz_matrix& ctm);

}  // namespace lumvex
