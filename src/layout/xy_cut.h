#pragma once

#include <QList>
#include <cstddef>
#include <vector>

#include "page/pixel_box.h"

namespace lumvex {

using Boxes = std::vector<PixelBox>;

/// Positions along one axis, ascending and without duplicates.
class Positions {
public:
    void add(int position);

    /// How many positions lie before `position`: its index, when it is one of them.
    int indexOf(int position) const;
    /// The distances between neighbours.
    QList<int> gaps() const;

    int size() const { return static_cast<int>(values_.size()); }
    int operator[](int index) const { return values_[index]; }

private:
    std::vector<int> values_;
};

/// The lines between the columns and the rows of a grid that is being built.
struct Boundaries {
    Positions columns;
    Positions rows;

    void addRectEdges(const PixelBox& box);
};

/// Those of `lines` that lie within `box`, in their order.
Boxes linesInRect(const Boxes& lines, const PixelBox& box);

/// Splits `box` once along the gaps between `lines`, which lie within it: at the first known row boundary that
/// separates them, else at the first such column boundary, else above every line that allows it, else left of every
/// such line. Each part holds at least one line; a box that cannot be split is its own only part.
Boxes splitBox(const Boxes& lines, const Boundaries& known, const PixelBox& box);

enum class CutOrder { FirstPartFirst, LastPartFirst };

/// Cuts `box` into boxes that hold at most one of `lines` each. Lines that reach outside `box` are ignored; no line may
/// be empty. Every finished box extends `known`, so that later cuts line up with it.
Boxes xyCut(const Boxes& lines, Boundaries& known, const PixelBox& box, CutOrder order);

/// How many lines and gaps the cuts of this thread have passed, for tests that count work.
std::size_t xyCutStepsForTest();

/// `xyCut` in the order that leaves fewer rows, or failing that fewer columns.
Boxes xyCutBestOrder(const Boxes& lines, Boundaries& known, const PixelBox& box);

}  // namespace lumvex
