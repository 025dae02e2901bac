#include "model/cell_alignment.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace lumvex {
namespace {

/// True when the smaller margin is more than nine tenths of the larger one.
bool areBalanced(int64_t first, int64_t second) {
    return std::min(first, second) * 10 > std::max(first, second) * 9;
}

/// True when `margin` is less than two thirds of `other`.
bool isClearlySmaller(int64_t margin, int64_t other) {
    return margin * 3 < other * 2;
}

CellAlignment alignAcross(float dpi, int left, int right, RightAlignment rightAlignment) {
    if (left == 0)
        return {.horizontal = HorizontalAlignment::Left};
    if (areBalanced(left, right))
        return {.horizontal = HorizontalAlignment::Center};
    if (rightAlignment == RightAlignment::Allowed && isClearlySmaller(right, left))
        return {.horizontal = HorizontalAlignment::Right, .indent = pointsFromPixels(right, dpi)};
    return {.horizontal = HorizontalAlignment::Left, .indent = pointsFromPixels(left, dpi)};
}

VerticalAlignment alignDown(int top, int bottom) {
    if (top == 0)
        return VerticalAlignment::Top;
    if (areBalanced(top, bottom))
        return VerticalAlignment::Center;
    return top < bottom ? VerticalAlignment::Top : VerticalAlignment::Bottom;
}

int sumOf(const QList<int>& sizes, int first, int last) {
    int sum = 0;
    for (int i = first; i <= last; ++i)
        sum += sizes[i];
    return sum;
}

}  // namespace

CellAlignment computeCellAlignment(float dpi, const PixelBox& text, const PixelBox& cell, RightAlignment right) {
    CellAlignment alignment =
        alignAcross(dpi, std::abs(text.left - cell.left), std::abs(cell.right - text.right), right);
    alignment.vertical = alignDown(std::abs(text.top - cell.top), std::abs(cell.bottom - text.bottom));
    alignment.textBottom = pointsFromPixels(text.bottom - cell.top, dpi);
    return alignment;
}

QSize sumGridSpan(const tagCellRange& range, const QList<int>& columnWidths, const QList<int>& rowHeights) {
    return {sumOf(columnWidths, range.firstColumn, range.lastColumn), sumOf(rowHeights, range.firstRow, range.lastRow)};
}

}  // namespace lumvex
