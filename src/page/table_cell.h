#pragma once

#include <QList>
#include <cstdint>

#include "page/pixel_box.h"

namespace lumvex {

/// A colour as 0xAARRGGBB.
using Argb = uint32_t;

/// One value for each side of a box.
template <typename T>
struct Sides {
    T left{};
    T top{};
    T right{};
    T bottom{};

    bool operator==(const Sides&) const = default;
};

struct CellBorder {
    int width = 0;  ///< in whole points: 1 for a filled rule, 0 for a stroked one
    Argb color = 0;

    bool operator==(const CellBorder&) const = default;
};

/// A cell that the page draws with ruling lines.
struct TableCell {
    PixelBox box{};
    Sides<CellBorder> borders{};
    Argb fillColor = 0;  ///< 0 for no fill
};

/// Moves the boxes of `cells`.
inline void offsetTableCells(QList<TableCell>& cells, int dx, int dy) {
    for (TableCell& cell : cells)
        cell.box = cell.box.translated(dx, dy);
}

}  // namespace lumvex
