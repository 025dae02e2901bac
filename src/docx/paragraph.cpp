/*
 * Writes paragraphs and their runs. A caller adds the paragraph first, may extend its properties,
 * and then has `writeRuns` append the text. Each run names the character style of its attributes
 * and repeats color and size directly.
 */
#include "docx/paragraph.h"

#include <algorithm>

#include "base/job_state.h"
#include "docx/markup.h"
#include "ooxml/dml_units.h"

namespace lumvex::docx {
namespace {

bool isTab(QChar character) {
    return character == u'\t';
}

void writeRunProperties(COgXmlElement& properties, int attrIndex, const CDocumentBase& document) {
    // The style reference has to come first among the run properties. It is written even where the
    // lookup below finds no attributes.
    addValue(properties, "w:rStyle", characterStyleId(attrIndex));
    if (const CTextAttrInfo* attributes = document.getTextAttrInfo(attrIndex)) {
        const std::optional<int> size = statedSize(*attributes);
        addValues(properties, {{"w:color", bgrToHex(attributes->getColor())}, {"w:sz", size}, {"w:szCs", size}});
    }
}

COgXmlElement& addRun(COgXmlElement& paragraph, int attrIndex, const CDocumentBase& document) {
    COgXmlElement& run = paragraph.add("w:r");
    writeRunProperties(run.add("w:rPr"), attrIndex, document);
    return run;
}

/// Writes the text as it alternates between tabs and other characters. An empty text still gives a run.
void writeRun(COgXmlElement& paragraph, const TextRun& run, const CDocumentBase& document) {
    QStringView rest = run.text;
    // Tested at the end so that an empty text passes once. "a", two tabs and "b" take three
    // rounds.
    do {
        COgXmlElement& element = addRun(paragraph, run.attrIndex, document);
        const bool areTabs = rest.startsWith(u'\t');
        // Finds the first character of the other sort, or the end. As the first character never
        // matches, a text that is not empty loses at least one character a round, and the loop
        // ends.
        const auto length = std::ranges::find(rest, !areTabs, isTab) - rest.begin();
        if (areTabs)
            element.repeat(length).addEmpty("w:tab");
        else
            addText(element, rest.left(length));
        rest = rest.mid(length);
    } while (!rest.isEmpty());
}

}  // namespace

Paragraph addParagraph(COgXmlElement& parent) {
    COgXmlElement& element = parent.add("w:p");
    // The properties are added at once because they must precede the runs.
    return {element, element.add("w:pPr")};
}

Paragraph addParagraph(COgXmlElement& parent, const CLineInfo& item) {
    const Paragraph paragraph = addParagraph(parent);
    addValue(paragraph.properties, "w:pStyle", paragraphStyleId(item.getParaAttIndex()));
    return paragraph;
}

bool writeRuns(COgXmlElement& paragraph, const CLineInfo& item, const CDocumentBase& document) {
    for (const TextRun& run : item.getRuns()) {
        // Runs written before a cancellation stay in the paragraph, so the caller has to give up
        // the whole part.
        if (isCancelled())
            return false;
        writeRun(paragraph, run, document);
    }
    return true;
}

}  // namespace lumvex::docx
