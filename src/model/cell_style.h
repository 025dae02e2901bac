#pragma once

#include "model/cell_alignment.h"
#include "page/table_cell.h"

namespace lumvex {

/// The numbers are positions in SpreadsheetML's list of patterns, which runs from 0 to 18.
enum class FillPattern { None = 0, Solid = 1, Gray125 = 17 };

struct CFillInfo {
    Argb color = 0;
    FillPattern pattern = FillPattern::None;

    void set(Argb newColor, FillPattern newPattern) { *this = {newColor, newPattern}; }

    bool operator==(const CFillInfo&) const = default;
};

/// The numbers are positions in SpreadsheetML's list of line styles.
enum class BorderStyle { None = 0, Thin = 1, Thick = 5 };

struct BorderSide {
    Argb color = 0;
    BorderStyle style = BorderStyle::None;

    bool isDrawn() const { return style != BorderStyle::None; }

    bool operator==(const BorderSide&) const = default;
};

/// The four borders of a cell.
struct CBorderInfo : Sides<BorderSide> {
    void set(const Sides<BorderSide>& sides) { *this = {sides}; }

    bool operator==(const CBorderInfo&) const = default;
};

/// How a cell looks. The indexes refer to the `CellPools` that hold this style.
struct CCellStyle {
    int fontIndex = 0;
    int fillIndex = 0;
    int borderIndex = 0;
    bool applyFill = false;
    bool applyBorder = false;
    bool applyAlignment = false;
    bool wrapText = false;
    CellAlignment alignment{};

    /// Overwrites every field. A fill and a border apply unless they are the first of their pools.
    void set(int font, int fill, int border, const CellAlignment& newAlignment);

    bool operator==(const CCellStyle&) const = default;
};

uint qHash(const CFillInfo& fill);
uint qHash(const CBorderInfo& border);
uint qHash(const CCellStyle& style);

}  // namespace lumvex
