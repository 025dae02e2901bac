/*
 * Writes the workbook's rich texts as one part, in pool order, so that a cell can name its text by
 * position. The build callback adds an item for each text and a run for each of its pieces,
 * flushing the tree as it goes. It returns false on a cancel, which ends the loop early.
 */
#include "xlsx/shared_strings.h"

#include "xlsx/font_markup.h"
#include "xlsx/part_names.h"

namespace lumvex::xlsx {
namespace {

constexpr int kStringsPerFlush = 10;

void addRun(COgXmlElement& item, const RichRun& run, const CellPools& pools) {
    COgXmlElement& element = item.add("r");
    COgXmlElement& properties = element.add("rPr");
    addFontStyleAndSize(properties, run.font);
    addFontColor(properties, run.font);
    properties.add("rFont", {{"val", fontNameOrDefault(run.font, pools)}});

    // Without this mark a reader may drop the blanks at either end of a run.
    const bool keepsBlanks = run.text.isEmpty() || run.text.startsWith(u' ') || run.text.endsWith(u' ');
    element.add("t", {{"xml:space", onlyIf(keepsBlanks, "preserve")}}).addText(run.text);
}

}  // namespace

void writeSharedStrings(COgXmlPackage& package, const CWorkbook& workbook, ProgressWindow progress) {
    const int count = workbook.getSharedStringCount();
    const auto build = [&](COgXmlElement& root) {
        for (int index = 0; index < count; ++index) {
            if (isCancelled())
                return false;
            COgXmlElement& item = root.add("si");
            for (const RichRun& run : workbook.getSharedString(index)->runs)
                addRun(item, run, workbook);
            // Flushes at index 0, 10, 20 and so on.
            if (index % kStringsPerFlush == 0)
                root.document().flushElement(root);
            setJobProgress(progress.after(index + 1, count));
        }
        return true;
    };
    package.writeXmlPart(partName(kSharedStringsPath), "sst",
                         {xmlns::kSpreadsheet, {"count", count}, {"uniqueCount", count}}, build);
}

}  // namespace lumvex::xlsx
