#pragma once

#include "base/pool.h"
#include "model/cell_matrix.h"
#include "model/cell_style.h"
#include "model/font_info.h"
#include "model/shared_string.h"

namespace lumvex {

/// What a block of cells shows. The indexes refer to the `CellPools` that are asked to apply it.
struct RangeFormat {
    int fontIndex = 0;
    int fillIndex = 0;
    Sides<BorderSide> borders{};  ///< around the block as a whole
    CellAlignment alignment{.horizontal = HorizontalAlignment::Left};
    int stringIndex = -1;
};

/// The fonts, fills, borders, styles and texts that the cells of a table or a workbook refer to.
///
/// Each `add` returns the index of an equal record, which it appends first when there is none. Indexes never change.
/// Each `get` returns null for an index that names no record.
class CellPools {
public:
    /// Starts with the records that spreadsheets expect at the front: Calibri at 10 points, the fills "none" and
    /// "gray125", no borders, and the style made of these.
    CellPools();

    int addFont(const CFontInfo& font) { return fonts_.findOrAdd(font); }
    int addFill(Argb color, FillPattern pattern) { return fills_.findOrAdd({color, pattern}); }
    int addBorder(const Sides<BorderSide>& sides) { return borders_.findOrAdd({sides}); }
    int addCellStyle(int fontIndex, int fillIndex, int borderIndex, const CellAlignment& alignment);
    /// Adds nothing and returns -1 for a line without spans, or a string without runs. `dpi` is the resolution of
    /// `line`; with `keepsWidths` its runs keep their widths (`CSharedString::set`).
    int addSharedString(const TextLine& line, float dpi = 0, bool keepsWidths = false);
    int addRichText(CSharedString string);

    /// Styles the block `range` of `cells`. Only its outer edges get borders, and only its top left cell the text.
    void setCellRange(CellMatrix& cells, const tagCellRange& range, const RangeFormat& format);

    const CFontInfo* getFont(int index) const { return fonts_.getAt(index); }
    const CFillInfo* getFill(int index) const { return fills_.getAt(index); }
    const CBorderInfo* getBorder(int index) const { return borders_.getAt(index); }
    const CCellStyle* getCellStyle(int index) const { return cellStyles_.getAt(index); }
    const CSharedString* getSharedString(int index) const { return sharedStrings_.getAt(index); }

    int getFontCount() const { return fonts_.size(); }
    int getFillCount() const { return fills_.size(); }
    int getBorderCount() const { return borders_.size(); }
    int getCellStyleCount() const { return cellStyles_.size(); }
    int getSharedStringCount() const { return sharedStrings_.size(); }

private:
    Pool<CFontInfo> fonts_;
    Pool<CFillInfo> fills_;
    Pool<CBorderInfo> borders_;
    Pool<CCellStyle> cellStyles_;
    Pool<CSharedString> sharedStrings_;
};

}  // namespace lumvex
