/*
 * Builds the WordprocessingML of one table from the top down: table properties and column grid,
 * then each row, and for each cell its properties and a single paragraph. writeRow turns the
 * model's merge data into a RowCell, from which the cell writers take their column range and merge
 * state. The schema fixes the order of children in w:tblPr, w:tcPr, w:pPr and w:rPr, so the calls
 * that add them cannot be swapped freely. Lengths are written in twips, but font sizes in half
 * points and border widths in eighths of a point.
 */
#include "docx/table.h"

#include <algorithm>

#include "base/units.h"
#include "base/word_gaps.h"
#include "docx/markup.h"
#include "docx/word_limits.h"
#include "model/column_limit.h"
#include "ooxml/dml_units.h"

namespace lumvex::docx {
namespace {

constexpr Argb kWhite = 0xFFFFFF;
constexpr float kIndentTwipsPerPoint = 20.084034f;
/// Lets indented text run a little past its cell, so that a wider substitute font does not wrap it out of sight.
constexpr int kRightOverhang = -100;

/// A cell as a row shows it, over one column or several.
struct RowCell {
    int row = 0;
    int column = 0;
    // Inclusive: a cell over columns 2 to 4 has a span of 3.
    int lastColumn = 0;
    MergeInfo merge{};

    int span() const { return lastColumn - column + 1; }
};

void writeTableProperties(COgXmlElement& element, const CTableModel& table) {
    COgXmlElement& properties = element.add("w:tblPr");
    addValue(properties, "w:tblStyle", "TableGrid");
    addWidth(properties, "w:tblW", table.getTotalColumnWidth());
    if (table.getIndent() > 0)
        addWidth(properties, "w:tblInd", table.getIndent());
    // Overrides any lines that the table style brings, so that only the borders written cell by
    // cell show.
    addTableBorders(properties, {{"w:val", "none"}, {"w:sz", 0}, {"w:space", 0}, {"w:color", "auto"}});
    properties.addEmpty("w:tblLayout", {{"w:type", "fixed"}});
    // Not every application takes these from the default style, and any margin wraps the end of a line out of its row.
    addZeroCellMargins(properties);
    addValue(properties, "w:tblLook", "04A0");
}

void writeTableGrid(COgXmlElement& element, const CTableModel& table) {
    COgXmlElement& grid = element.add("w:tblGrid");
    for (int column = 0; column < table.getColumnCount(); ++column)
        grid.addEmpty("w:gridCol", {{"w:w", limitedLength(table.getColumn(column)->width)}});
}

// The right side comes from the last column that the cell covers, the other sides from its first:
// a cell over columns 1 to 3 takes its left border from column 1 and its right one from column 3.
void writeCellBorders(COgXmlElement& properties, const CTableModel& table, const RowCell& cell) {
    const Sides<BorderSide> own = table.bordersAt(cell.row, cell.column);
    const std::pair<const char*, BorderSide> sides[] = {{"w:top", own.top},
                                                        {"w:left", own.left},
                                                        {"w:bottom", own.bottom},
                                                        {"w:right", table.bordersAt(cell.row, cell.lastColumn).right}};
    // Created at the first drawn side, so a cell without borders gets no empty w:tcBorders.
    COgXmlElement* borders = nullptr;
    for (const auto& [name, side] : sides) {
        if (!side.isDrawn())
            continue;
        if (!borders)
            borders = &properties.add("w:tcBorders");
        borders->addEmpty(name, {{"w:val", "single"}, {"w:sz", 4}, {"w:space", 0}, {"w:color", argbToHex(side.color)}});
    }
}

void writeCellShading(COgXmlElement& properties, const CTableModel& table, const CCellStyle& style) {
    const CFillInfo* fill = table.getFill(style.fillIndex);
    // A white fill is left out like a missing one, and the cell stays unshaded.
    if (style.applyFill && fill && argbToHex(fill->color).value != kWhite)
        properties.addEmpty("w:shd", {{"w:val", "clear"}, {"w:color", "auto"}, {"w:fill", argbToHex(fill->color)}});
}

const char* nameOf(VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Center: return "center";
        case VerticalAlignment::Bottom: return "bottom";
        default: return nullptr;
    }
}

const char* nameOf(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left: return "left";
        case HorizontalAlignment::Center: return "center";
        case HorizontalAlignment::Right: return "right";
        default: return nullptr;
    }
}

void writeCellProperties(COgXmlElement& properties, const CTableModel& table, const RowCell& cell) {
    double width = 0;
    for (int column = cell.column; column <= cell.lastColumn; ++column)
        width += table.getColumn(column)->width;
    addWidth(properties, "w:tcW", width);
    addValue(properties, "w:gridSpan", onlyIf(cell.span() > 1, cell.span()));
    // A cell merged over three rows is written three times: "restart" in the first row, then a
    // w:vMerge without a value in the two below, which means that the merge continues.
    if (cell.merge.rowContinued || cell.merge.rows > 1)
        properties.addEmpty("w:vMerge", {{"w:val", onlyIf(!cell.merge.rowContinued, "restart")}});
    writeCellBorders(properties, table, cell);
    const CCellStyle& style = table.styleAt(cell.row, cell.column);
    writeCellShading(properties, table, style);
    addValue(properties, "w:vAlign", nameOf(style.alignment.vertical));
}

/// A line reaches from the top of its cell to the bottom of its text. Centring such a line moves the text down by half
/// the space above it, so where that would show, the result is 0 and the font decides.
int lineHeightOf(const CTableModel& table, const RowCell& cell, const CellAlignment& alignment) {
    double cellHeight = 0;
    // Adds up the rows that a merged cell covers. The inner bound counts a cell without a row
    // merge as one row, the outer one stops at the table's end: a merge of 4 rows at row 3 of 5
    // adds rows 3 and 4.
    for (int row = cell.row; row < std::min(cell.row + std::max(cell.merge.rows, 1), table.getRowCount()); ++row)
        cellHeight += table.getRow(row)->height;
    const double textBottom = 1.0 * alignment.textBottom * kTwipsPerPoint;
    const double margin = cellHeight - textBottom;  // below the text, and about as much above it
    // The right-hand side estimates the height of the text itself. In a centred cell of 600 twips,
    // text ending at 18 points gives 360, a margin of 240 and a text height of 120, so the result
    // is 0; text ending at 20 points gives 400, 200 and 200, and the line height stays 400.
    const bool wouldSink = alignment.vertical == VerticalAlignment::Center && margin > textBottom - margin;
    return wouldSink ? 0 : limitedLength(textBottom);
}

void writeCellAlignment(COgXmlElement& properties, const CellAlignment& alignment) {
    if (alignment.indent != 0) {
        // Adding 0.5 before the truncation rounds to the nearest twip: an indent of 10 gives
        // 201.34 and so 201. A negative indent ends up as 0. Centred text gets no indent.
        const int indent = limitedLength(alignment.indent * double{kIndentTwipsPerPoint} + 0.5);
        if (alignment.horizontal == HorizontalAlignment::Left)
            properties.addEmpty("w:ind", {{"w:left", indent}, {"w:right", kRightOverhang}});
        else if (alignment.horizontal == HorizontalAlignment::Right)
            properties.addEmpty("w:ind", {{"w:right", indent}});
    }
    addValue(properties, "w:jc", nameOf(alignment.horizontal));
}

void writeTypeface(COgXmlElement& properties, const CFontInfo& font) {
    // Word picks one of these slots for each character, so naming the font in all three keeps
    // Latin and East Asian text in the same typeface.
    properties.addEmpty("w:rFonts", {{"w:ascii", font.name}, {"w:hAnsi", font.name}, {"w:eastAsia", font.name}});
    addFlag(properties, "w:b", font.flags.bold);
    addFlag(properties, "w:i", font.flags.italic);
}

void writeParagraphMark(COgXmlElement& paragraphProperties, const CFontInfo* font, bool isEmpty) {
    if (!font && !isEmpty)
        return;
    COgXmlElement& properties = paragraphProperties.add("w:rPr");
    if (font)
        writeTypeface(properties, *font);
    // The paragraph mark takes up a line of its own size even in an empty cell. At 2 half points,
    // one point, it does not stretch a low row.
    addValue(properties, "w:sz", onlyIf(isEmpty, kMinFontSize));
}

void writeCellText(COgXmlElement& paragraph, const CSharedString& text) {
    for (const RichRun& rich : text.runs) {
        const CFontInfo& font = rich.font;
        COgXmlElement& run = paragraph.add("w:r");
        COgXmlElement& properties = run.add("w:rPr");
        writeTypeface(properties, font);
        addValue(properties, "w:color", onlyIf(font.color != 0, bgrToHex(font.color)));
        // Converts points to half points and rounds to the nearest: 10.3 points give 21.1 and so
        // 21.
        addValue(properties, "w:sz", limitedFontSize(2.0 * font.size + 0.5));
        addValue(properties, "w:u", onlyIf(font.flags.underline, "single"));
        addText(run, rich.wordEnds ? QChar(kZeroWidthSpace) + rich.text : rich.text);
    }
}

void writeCell(COgXmlElement& element, const CTableModel& table, const RowCell& cell, const LeadingRuns& leadingRuns) {
    writeCellProperties(element.add("w:tcPr"), table, cell);

    const CCellStyle& style = table.styleAt(cell.row, cell.column);
    const CSharedString* text = table.textAt(cell.row, cell.column);
    // Added even when there is no text, because a w:tc has to hold a paragraph.
    COgXmlElement& paragraph = element.add("w:p");
    COgXmlElement& properties = paragraph.add("w:pPr");
    if (const int height = lineHeightOf(table, cell, style.alignment); height > 0)
        addExactLineHeight(properties, height);
    writeCellAlignment(properties, style.alignment);
    writeParagraphMark(properties, table.getFont(style.fontIndex), !text);
    // These runs go after w:pPr, which must come first in the paragraph, and before the text. They
    // are asked for even if the cell is empty, so `leadingRuns` must hold a callable.
    if (cell.row == 0 && cell.column == 0)
        leadingRuns(paragraph);
    if (text)
        writeCellText(paragraph, *text);
}

void writeRow(COgXmlElement& element, const CTableModel& table, int row, const LeadingRuns& leadingRuns) {
    const int height = table.getRow(row)->height;
    // An exact height keeps the contents from stretching the row. A row of the default height gets
    // no height and is sized by what it holds.
    if (height != table.getDefaultRowHeight())
        element.add("w:trPr").addEmpty("w:trHeight", {{"w:val", limitedLength(height)}, {"w:hRule", "exact"}});
    for (int column = 0; column < table.getColumnCount();) {
        const MergeInfo merge = table.getMergeInfo(row, column);
        // At least 1, or the loop would never advance, and at most the columns that are left: a
        // merge of 4 at column 3 of 5 becomes 2.
        const int span = std::clamp(merge.columns, 1, table.getColumnCount() - column);
        writeCell(element.add("w:tc"), table, {row, column, column + span - 1, merge}, leadingRuns);
        column += span;
    }
}

}  // namespace

void writeTable(COgXmlElement& parent, const CTableModel& table, const LeadingRuns& leadingRuns) {
    if (!table.getCell(0, 0))
        return;
    // The call repeats itself with the reduced table, so limitColumns has to bring the count down
    // to the limit for this to end.
    if (table.getColumnCount() > kMaxTableColumns)
        return writeTable(parent, limitColumns(table, kMaxTableColumns), leadingRuns);
    COgXmlElement& element = parent.add("w:tbl");
    writeTableProperties(element, table);
    writeTableGrid(element, table);
    for (int row = 0; row < table.getRowCount(); ++row)
        writeRow(element.add("w:tr"), table, row, leadingRuns);
}

}  // namespace lumvex::docx
