#include "epub/table_markup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/job_state.h"
#include "epub/css.h"

namespace lumvex::epub {
namespace {

constexpr Argb kAlphaMask = 0xFF000000;
constexpr Argb kWhite = 0x00FFFFFF;

/// The cells that begin in one row, each as the block that it covers.
struct WrittenRow {
    int row = 0;
    std::vector<tagCellRange> blocks{};
};

/// The block that begins at this place; none when the place lies further inside a merged range.
std::optional<tagCellRange> blockAt(const CellMatrix& cells, int row, int column) {
    const MergeInfo merge = cells.getMergeInfo(row, column);
    if (merge.rowContinued || merge.columnContinued)
        return std::nullopt;
    return tagCellRange{.firstRow = row,
                        .firstColumn = column,
                        .lastRow = row + std::clamp(merge.rows, 1, cells.getRowCount() - row) - 1,
                        .lastColumn = column + std::clamp(merge.columns, 1, cells.getColumnCount() - column) - 1};
}

std::vector<WrittenRow> rowsWithCells(const CellMatrix& cells) {
    std::vector<WrittenRow> rows;
    for (int row = 0; row < cells.getRowCount(); ++row) {
        WrittenRow written{.row = row};
        for (int column = 0; column < cells.getColumnCount(); ++column) {
            if (const std::optional<tagCellRange> block = blockAt(cells, row, column))
                written.blocks.push_back(*block);
        }
        if (!written.blocks.empty())
            rows.push_back(std::move(written));
    }
    return rows;
}

const CCellStyle& styleAt(const CEpubTableInfo& table, int row, int column) {
    return *table.getCellStyle(table.getCell(row, column)->styleIndex);
}

double heightOf(const CellMatrix& cells, const tagCellRange& block) {
    double height = 0;
    for (int row = block.firstRow; row <= block.lastRow; ++row)
        height += cells.getRow(row)->height;
    return height;
}

std::string sizeDeclarations(const CellMatrix& cells, const tagCellRange& block) {
    double width = 0;
    for (int column = block.firstColumn; column <= block.lastColumn; ++column)
        width += cells.getColumn(column)->width;
    return "width:" + toEms(width) + "; height:" + toEms(heightOf(cells, block)) + ';';
}

std::string borderDeclarations(const CEpubTableInfo& table, const tagCellRange& block) {
    // Only the outer places of a block carry its borders, and two opposite corners have all four between them.
    const CBorderInfo& first = *table.getBorder(styleAt(table, block.firstRow, block.firstColumn).borderIndex);
    const CBorderInfo& last = *table.getBorder(styleAt(table, block.lastRow, block.lastColumn).borderIndex);
    const auto border = [](const std::string& side, const BorderSide& line) {
        return line.isDrawn() ? "border-" + side + ":1px solid " + toCssColor(line.color) + ';' : std::string();
    };
    return border("top", first.top) + border("left", first.left) + border("bottom", last.bottom) +
           border("right", last.right);
}

std::string fillDeclaration(const CFillInfo& fill) {
    const bool shows = (fill.color & kAlphaMask) != 0 && (fill.color & kWhite) != kWhite;
    return shows ? "background-color:" + toCssColor(fill.color) + ';' : std::string();
}

std::string alignmentDeclarations(const CellAlignment& alignment) {
    const bool indented = alignment.indent > 0;
    const std::string indent = toEms(alignment.indent);
    switch (alignment.horizontal) {
        case HorizontalAlignment::Left:
            return "text-align:left;" + (indented ? "padding:0em 0em 0em " + indent + ';' : "");
        case HorizontalAlignment::Center: return "text-align:center;";
        case HorizontalAlignment::Right:
            return "text-align:right;" + (indented ? "padding:0em " + indent + " 0em 0em;" : "");
        default: return {};
    }
}

/// A run that other runs follow takes at least the width its letters took on the page, so that a narrower face of the
/// reader does not draw the words after it away from where they stood.
std::string widthDeclaration(const RichRun& run, bool followed) {
    if (!followed || run.width <= 0 || run.font.size <= 0)
        return {};
    return minWidthDeclaration(run.width, run.font.size);
}

/// A cell's runs stand on the baseline that its text had, `baseline` points below the cell's top, as the lines of a
/// page do: in a paragraph no higher than the cell, which opens with a strut that reaches down to the baseline. The
/// text starts at its first letter, where the cell's indent puts it; after the strut, the reader would keep a space.
void writeCellRuns(COgXmlElement& cell, const CSharedString& text, double baseline, double cellHeight) {
    COgXmlElement& paragraph =
        cell.add("p", {{"style", "height:" + toEms(std::clamp(baseline, 0., cellHeight)) + ';'}});
    paragraph.add("span", {{"style", strutStyle(baseline)}});
    bool started = false;
    for (const RichRun& run : text.runs) {
        if (isCancelled())
            return;
        const auto firstLetter = std::find_if(run.text.begin(), run.text.end(), [](QChar c) { return !c.isSpace(); });
        const QString letters = run.text.mid(static_cast<int>(firstLetter - run.text.begin()));
        const QString shown = started ? run.text : letters;
        if (run.wordEnds && started)
            addWordEnd(paragraph);
        // The blanks before a run's letters are one space of its face, outside the box that keeps the letters' width,
        // where the reader would drop them.
        const std::string width = widthDeclaration(run, &run != &text.runs.back());
        const bool boxed = !width.empty();
        if (boxed && started && shown.size() > letters.size())
            paragraph.add("span", {{"style", fontDeclarations(run.font)}}).addText(QStringLiteral(" "));
        const QString text = boxed ? letters : shown;
        started = started || !shown.isEmpty();
        paragraph
            .add("span", {{"style", fontDeclarations(run.font) + width +
                                        letterSpacingDeclaration(run.width, letters, run.font) +
                                        whiteSpaceDeclaration(text, true)}})
            .addText(text);
    }
}

void writeCell(COgXmlElement& row, const CEpubTableInfo& table, const tagCellRange& block, std::ptrdiff_t rowSpan) {
    const CCellStyle& style = styleAt(table, block.firstRow, block.firstColumn);
    const std::string declarations = sizeDeclarations(table, block) + borderDeclarations(table, block) +
                                     fillDeclaration(*table.getFill(style.fillIndex)) +
                                     alignmentDeclarations(style.alignment) + "vertical-align:top;";
    COgXmlElement& cell = row.add("td", {{"colspan", onlyIf(block.columnCount() > 1, block.columnCount())},
                                         {"rowspan", onlyIf(rowSpan > 1, rowSpan)},
                                         {"style", declarations}});
    const int stringIndex = table.getCell(block.firstRow, block.firstColumn)->stringIndex;
    if (const CSharedString* text = table.getSharedString(stringIndex))
        writeCellRuns(cell, *text, style.alignment.textBaseline, heightOf(table, block));
}

}  // namespace

void addWordEnd(COgXmlElement& paragraph) {
    paragraph.add("span", {{"style", "font-size:0;"}}).addText(QStringLiteral(" "));
}

void writeTable(COgXmlElement& parent, const CEpubTableInfo& table) {
    const std::vector<WrittenRow> rows = rowsWithCells(table);
    if (rows.empty())
        return;

    std::string style = "width:" + toEms(table.getTotalColumnWidth()) + ';';
    if (table.getLeft() > 0)
        style += "margin-left:" + toEms(table.getLeft());
    // The text below starts where the table's block ended, whatever the reader makes of the rows.
    const std::string blockStyle = table.getHeight() > 0 ? "height:" + toFlowEms(table.getHeight()) + ';' : "";
    COgXmlElement& element =
        parent.add("div", {{"style", blockStyle}})
            .add("table", {{"border", 0}, {"cellpadding", 0}, {"cellspacing", 0}, {"style", style}});
    // The first row alone would decide the widths, and share out those of its merged cells evenly.
    for (int column = 0; column < table.getColumnCount(); ++column)
        element.add("col", {{"style", "width:" + toEms(table.getColumn(column)->width) + ';'}});

    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // A row is as high as it was, with the rows below it that no cell begins in; without that, rows of spanning
        // cells alone have no height of their own and the rows below move.
        const int nextRow = row + 1 == rows.end() ? table.getRowCount() : (row + 1)->row;
        const tagCellRange band{.firstRow = row->row, .firstColumn = 0, .lastRow = nextRow - 1, .lastColumn = -1};
        COgXmlElement& rowElement = element.add("tr", {{"style", "height:" + toEms(heightOf(table, band)) + ';'}});
        for (const tagCellRange& block : row->blocks) {
            const auto rowBelow = std::ranges::upper_bound(rows, block.lastRow, {}, &WrittenRow::row);
            writeCell(rowElement, table, block, rowBelow - row);
        }
    }
}

}  // namespace lumvex::epub
