/*
 * Turns a table model into a DrawingML table inside a graphic frame. The work runs from the frame
 * down through the grid and the rows to the cells, and each step appends straight to the XML tree,
 * so the order of the calls is the order of the elements in the output. A cell that lacks its
 * style, border or fill ends the work, and false travels up through row and table to the caller.
 * What has been appended by then stays in the tree.
 */
#include "pptx/slide_table.h"

#include <algorithm>

#include "ooxml/dml_color.h"
#include "ooxml/dml_geometry.h"
#include "ooxml/dml_writer.h"
#include "pptx/slide_text.h"

namespace lumvex::pptx {
namespace {

// A reader recognises the content of `a:graphicData` by this exact string.
constexpr const char* kTableNamespace = "http://schemas.openxmlformats.org/drawingml/2006/table";
constexpr const char* kLatinLanguage = "en-US";
constexpr const char* kAsianLanguage = "zh-TW";

constexpr Emu kLeastCellSide = 36000;
// At 635 EMU to the twip, a column of 39 twips (24765) is widened to 36000, while one of 40 twips
// (25400) keeps its width.
constexpr Emu kTooNarrowColumn = 25200;  // up to this, a column is widened to `kLeastCellSide`
constexpr Emu kBorderWidth = kEmuPerPoint;

// The names are the values of DrawingML's `anchor` attribute. Without a default label, a compiler
// can warn about an enumerator that has no case.
const char* anchorName(VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Top: return "t";
        case VerticalAlignment::Center: return "ctr";
        case VerticalAlignment::Bottom: return "b";
    }
    return nullptr;
}

// `runPropertiesOf` leaves the font's name out, so it is set here, for Latin, East Asian and
// complex scripts alike.
COgDMLTextRunPro cellRunProps(const CFontInfo& font) {
    COgDMLTextRunPro properties = runPropertiesOf(font);
    properties.lang = kLatinLanguage;
    properties.altLang = kAsianLanguage;
    // `runPropertiesOf` copies this flag from the font, so struck-out text loses its line in a
    // table.
    properties.strike = false;
    properties.latin = properties.ea = properties.cs = COgDMLFont{font.name};
    return properties;
}

void writeCellRun(COgXmlElement& paragraph, const RichRun& run) {
    COgDMLWriter(DMLHostKind::Presentation)
        .writeRun(paragraph, {.properties = cellRunProps(run.font), .text = run.text});
}

/// Without a font the paragraph is as low as it can be, so that it does not stretch its row.
void writeCellEndParaProps(COgXmlElement& paragraph, const CFontInfo* font) {
    const COgDMLTextRunPro properties = font ? runPropertiesOf(*font) : COgDMLTextRunPro{.size = kMinTextSize};
    // The two languages are the other way round than in `cellRunProps`. Strike and colour are not
    // passed on to the end mark.
    paragraph.add("a:endParaRPr", {{"lang", kAsianLanguage},
                                   {"altLang", kLatinLanguage},
                                   {"sz", properties.size},
                                   {"u", unlessEmpty(properties.underline)},
                                   {"i", onlyIf(properties.italic)},
                                   {"b", onlyIf(properties.bold)}});
}

void writeCellParagraph(COgXmlElement& paragraph, const CTableModel& table, const CCellStyle& style,
                        const CSharedString* text) {
    // An empty cell skips the properties and the runs, and its paragraph consists of the end mark
    // alone.
    if (text) {
        const int indent = style.alignment.indent;
        // The indent counts in points, so 2 becomes 25400 EMU. Zero and negative indents do not
        // count.
        paragraph.add("a:pPr", {{"indent", onlyIf(indent > 0, indent * kEmuPerPoint)}});
        for (const RichRun& run : text->runs)
            writeCellRun(paragraph, run);
    }
    // The end mark takes the font of the cell's style, not that of the last run. For an empty cell
    // the null font selects the least text size.
    writeCellEndParaProps(paragraph, text ? table.getFont(style.fontIndex) : nullptr);
}

void writeCellTextBody(COgXmlElement& body, const CTableModel& table, const CCellStyle& style,
                       const CSharedString* text) {
    // The schema wants `a:bodyPr` first and at least one paragraph after it, even in an empty
    // cell.
    body.add("a:bodyPr");
    writeCellParagraph(body.add("a:p"), table, style, text);
}

// A side that is not drawn still gets its line element, but no colour is handed to its fill. The
// children follow the schema's sequence of fill, dash, join and line ends.
void writeCellBorder(COgXmlElement& properties, std::string_view name, const BorderSide& side) {
    COgXmlElement& line =
        properties.add(name, {{"w", kBorderWidth}, {"cap", "flat"}, {"cmpd", "sng"}, {"algn", "ctr"}});
    writeSolidFill(line, onlyIf(side.isDrawn(), argbToHex(side.color)));
    line.add("a:prstDash", {{"val", "solid"}});
    line.add("a:round");
    for (const char* end : {"a:headEnd", "a:tailEnd"})
        line.add(end, {{"type", "none"}, {"w", "med"}, {"len", "med"}});
}

void writeCellBorders(COgXmlElement& properties, const CBorderInfo& borders) {
    // The schema fixes this sequence of left, right, top and bottom.
    writeCellBorder(properties, "a:lnL", borders.left);
    writeCellBorder(properties, "a:lnR", borders.right);
    writeCellBorder(properties, "a:lnT", borders.top);
    writeCellBorder(properties, "a:lnB", borders.bottom);
}

void writeCellFill(COgXmlElement& properties, const CFillInfo& fill) {
    // Any other pattern adds no fill element to the cell.
    if (fill.pattern == FillPattern::Solid)
        writeSolidFill(properties, argbToHex(fill.color));
}

void writeCellProps(COgXmlElement& cell, const CCellStyle& style, const CBorderInfo& borders, const CFillInfo& fill) {
    // The zeros must be written out: a reader puts DrawingML's default margins in place of missing
    // ones, which would shift the text.
    COgXmlElement& properties = cell.add(
        "a:tcPr",
        {{"marL", 0}, {"marR", 0}, {"marT", 0}, {"marB", 0}, {"anchor", anchorName(style.alignment.vertical)}});
    // In `a:tcPr` the lines have to precede the fill.
    writeCellBorders(properties, borders);
    writeCellFill(properties, fill);
}

bool writeTableCell(COgXmlElement& parent, const CTableModel& table, int row, int column) {
    // The row and the column must lie inside the table, as the result is dereferenced at once.
    const CCellInfo& cell = *table.getCell(row, column);
    const CCellStyle* style = table.getCellStyle(cell.styleIndex);
    const CBorderInfo* borders = style ? table.getBorder(style->borderIndex) : nullptr;
    const CFillInfo* fill = style ? table.getFill(style->fillIndex) : nullptr;
    // A missing style ends here too, since it leaves both pointers null. The check precedes the
    // first `add`, so a failing cell leaves no partial `a:tc` behind.
    if (!borders || !fill)
        return false;
    // Cells covered by a merge are written as well, because each grid column needs its cell in
    // each row. Where 2 rows and 3 columns are merged, the first cell carries `rowSpan` 2 and
    // `gridSpan` 3, and a cell that continues it to the right carries `hMerge` in place of
    // `gridSpan`.
    const MergeInfo merge = table.getMergeInfo(row, column);
    COgXmlElement& element =
        parent.add("a:tc", {{"rowSpan", onlyIf(!merge.rowContinued && merge.rows > 1, merge.rows)},
                            {"gridSpan", onlyIf(!merge.columnContinued && merge.columns > 1, merge.columns)},
                            {"vMerge", onlyIf(merge.rowContinued)},
                            {"hMerge", onlyIf(merge.columnContinued)}});
    // The text body has to come before `a:tcPr`.
    writeCellTextBody(element.add("a:txBody"), table, *style, table.getSharedString(cell.stringIndex));
    writeCellProps(element, *style, *borders, *fill);
    return true;
}

bool writeTableRow(COgXmlElement& parent, const CTableModel& table, int row) {
    // A row of 56 twips (35560 EMU) is raised to 36000, and one of 57 twips (36195) stays as it
    // is.
    COgXmlElement& cells = parent.add("a:tr", {{"h", std::max(twipsToEmu(table.getRow(row)->height), kLeastCellSide)}});
    for (int column = 0; column < table.getColumnCount(); ++column) {
        if (!writeTableCell(cells, table, row, column))
            return false;
    }
    return true;
}

void writeTableGrid(COgXmlElement& grid, const CTableModel& table) {
    for (int column = 0; column < table.getColumnCount(); ++column) {
        const Emu width = twipsToEmu(table.getColumn(column)->width);
        grid.add("a:gridCol", {{"w", width <= kTooNarrowColumn ? kLeastCellSide : width}});
    }
}

bool writeTable(COgXmlElement& element, const CTableModel& table) {
    // The grid has to stand before the first row.
    writeTableGrid(element.add("a:tblGrid"), table);
    for (int row = 0; row < table.getRowCount(); ++row) {
        if (!writeTableRow(element, table, row))
            return false;
    }
    return true;
}

}  // namespace

// `shapeId` is written as given, so the caller must keep it unique within the slide.
bool writeTableGraphicFrame(COgXmlElement& tree, const CTableModel& table, int shapeId, EmuSize extent) {
    COgXmlElement& frame = tree.add("p:graphicFrame");
    COgXmlElement& nonVisual = frame.add("p:nvGraphicFramePr");
    nonVisual.add("p:cNvPr", {{"id", shapeId}, {"name", "table"}});
    COgDMLWriter(DMLHostKind::Presentation).writeCNvGraphicFramePr(nonVisual);
    nonVisual.add("p:nvPr");
    // A graphic frame has its transform in the presentation namespace, hence the explicit element
    // name. It belongs between the non-visual properties and `a:graphic`.
    writeTransform(frame, {.offset = EmuPoint{}, .extent = extent}, /*isGroup=*/false, "p:xfrm");
    return writeTable(frame.add("a:graphic").add("a:graphicData", {{"uri", kTableNamespace}}).add("a:tbl"), table);
}

}  // namespace lumvex::pptx
