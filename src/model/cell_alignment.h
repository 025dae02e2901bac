#pragma once

#include <QList>
#include <QSize>

#include "model/cell_range.h"
#include "page/pixel_box.h"

namespace lumvex {

enum class HorizontalAlignment { General = 0, Left = 1, Center = 2, Right = 3, Fill = 4, CenterAcrossSelection = 6 };
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };

/// Where the text of a cell sits.
struct CellAlignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Center;
    int indent = 0;          ///< points from the side that the text is aligned to
    int textBottom = 0;      ///< points from the cell's top to the bottom of its text, or 0 to leave that open
    float textBaseline = 0;  ///< points from the cell's top to the baseline of its text, or 0 to leave that open

    bool operator==(const CellAlignment&) const = default;
};

/// Whether text near a cell's right side is aligned to it, or indented from the left side all the same.
enum class RightAlignment { Allowed, Never };

/// Derives the alignment that puts a line at `text` within `cell`. Both boxes are in pixels at `dpi`.
CellAlignment computeCellAlignment(float dpi, const PixelBox& text, const PixelBox& cell, RightAlignment right);

/// The summed widths and heights of the columns and rows of `range`, which must lie within the two lists.
QSize sumGridSpan(const tagCellRange& range, const QList<int>& columnWidths, const QList<int>& rowHeights);

}  // namespace lumvex
