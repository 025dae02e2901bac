#pragma once

#include <vector>

#include "layout/ruling_points.h"
#include "page/table_cell.h"

namespace lumvex {

constexpr RgbaColor kOpaqueWhite{1, 1, 1, 1};

enum class RulingKind {
    Filled,   ///< a side of a cell counts only where a line covers it
    Stroked,  ///< every side between two points counts, and is white where no line covers it
};

struct RulingLine {
    fz_rect box{};
    RgbaColor color{};
};

/// The ruling lines of one kind on a page.
struct Ruling {
    RulingKind kind = RulingKind::Filled;
    RulingPoints points{};  ///< sorted by rows
    std::vector<RulingLine> lines{};
};

/// A closed cell on the ruling points.
struct CellCandidate {
    fz_rect box{};
    float borderWidth = 0;
    Sides<RgbaColor> borderColors{};
    RgbaColor fill = kOpaqueWhite;
    bool hasFill = false;
    int fillSeq = 0;  ///< with `hasFill`, the `seq` of the box that gave the fill
};

/// Finds, for each point, the first cell that has it as its top left corner. The nodes of all points are marked as
/// graphics, then those at the corners of a cell as table.
std::vector<CellCandidate> findCellCandidates(const Ruling& ruling);

}  // namespace lumvex
