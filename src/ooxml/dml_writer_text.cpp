/*
 * Writes a shape's text: the body, its list style, and its paragraphs with their runs or field.
 * writeTextBody goes through the paragraphs in order and gives up between two of them when the job
 * is cancelled. Paragraph properties serve paragraphs, fields and list levels alike, and run
 * properties serve runs, fields, defaults and the end of a paragraph; only the element name
 * changes. Children are added in the order that the schema prescribes, so the calls must not be
 * rearranged. Lines and fills of text go through the same writers as those of shapes.
 */
#include <algorithm>

#include "base/job_state.h"
#include "base/units.h"
#include "ooxml/dml_color.h"
#include "ooxml/dml_writer.h"

namespace lumvex {
namespace {

// In thousandths, so this is 13200 percent.
constexpr int kMaxSpacingPercent = 13200000;

// The amount is already in the unit of the file and is only limited, not converted. In points,
// 1200 stays 1200, -50 becomes 0 and 200000 becomes 158400; in percent, 200000 stays as it is.
void addSpacing(COgXmlElement& properties, std::string_view name, double amount, bool inPercent = false) {
    const int value = std::clamp(truncateToInt(amount), 0, inPercent ? kMaxSpacingPercent : kMaxTextSpacing);
    properties.add(name).add(inPercent ? "a:spcPct" : "a:spcPts", {{"val", value}});
}

// `noBullet` is true by default, so a record must clear it before its colour, typeface, numbering
// or character has any effect. Numbering and character are alternatives, and with neither set no
// bullet kind is written.
void addBullet(COgXmlElement& element, const COgDMLParagraphPro& properties) {
    if (properties.noBullet) {
        element.add("a:buFontTx");
        element.add("a:buNone");
        return;
    }
    if (properties.bulletColor)
        addSrgbColor(element.add("a:buClr"), bgrToHex(*properties.bulletColor));
    if (!properties.bulletTypeface.isEmpty())
        element.add("a:buFont", {{"typeface", properties.bulletTypeface}});
    if (const auto& numbering = properties.autoNumbering)
        element.add("a:buAutoNum", {{"type", numbering->type}, {"startAt", numbering->startAt}});
    else if (!properties.bulletCharacter.isNull())
        element.add("a:buChar", {{"char", properties.bulletCharacter}});
}

void writeFont(COgXmlElement& parent, std::string_view name, const std::optional<COgDMLFont>& font) {
    if (font) {
        parent.add(name,
                   {{"typeface", font->typeface}, {"pitchFamily", font->pitchFamily}, {"charset", font->charset}});
    }
}

}  // namespace

void writeBodyProperties(COgXmlElement& parent, const COgDMLBodyProperties& properties) {
    COgXmlElement& element = parent.add("a:bodyPr", {{"wrap", unlessEmpty(properties.wrap)},
                                                     {"lIns", properties.leftInset},
                                                     {"tIns", properties.topInset},
                                                     {"rIns", properties.rightInset},
                                                     {"bIns", properties.bottomInset},
                                                     {"rtlCol", onlyIf(properties.rightToLeftColumns)},
                                                     {"vert", unlessEmpty(properties.verticalText)},
                                                     {"anchor", unlessEmpty(properties.anchor)}});
    // The adjust list is written even when it is empty. Adjust values without a preset are
    // ignored.
    if (!properties.warpPreset.empty()) {
        COgXmlElement& list = element.add("a:prstTxWarp", {{"prst", properties.warpPreset}}).add("a:avLst");
        for (const auto& [name, formula] : properties.warpAdjustValues)
            list.add("a:gd", {{"name", name}, {"fmla", formula}});
    }
    using enum COgDMLBodyProperties::Autofit;
    // None adds no element, which leaves the choice to the reader or to an inherited body.
    if (properties.autofit != None)
        element.add(properties.autofit == Normal ? "a:normAutofit" : "a:spAutoFit");
}

// A cancelled job leaves the paragraphs written so far in the tree, so the caller has to pass the
// false on and not use the result as complete. An empty body is a success.
bool COgDMLWriter::writeTextBody(COgXmlElement& parent, const COgDMLTextBody& body) const {
    if (body.paragraphs.empty())
        return true;
    COgXmlElement& element = addHostElement(parent, "txBody");
    writeBodyProperties(element, body.bodyProperties);
    if (body.listStyle)
        writeListStyle(element, *body.listStyle);
    for (const COgDMLParagraph& paragraph : body.paragraphs) {
        if (isCancelled())
            return false;
        writeParagraph(element, paragraph);
    }
    return true;
}

// Levels are written in the order of the record, under names such as "a:lvl3pPr" for level 3.
void COgDMLWriter::writeListStyle(COgXmlElement& parent, const COgDMLListStyle& style) const {
    COgXmlElement& element = parent.add("a:lstStyle");
    for (const COgDMLListLevelTextStyle& level : style.levels) {
        if (level.levelNumber)
            writeParagraphProperties(element, level, listLevelName(*level.levelNumber));
    }
}

void COgDMLWriter::writeParagraph(COgXmlElement& parent, const COgDMLParagraph& paragraph) const {
    COgXmlElement& element = parent.add("a:p");
    if (paragraph.field) {
        // Beside a field, the paragraph's own properties count only by being present: they yield
        // an "a:pPr" that holds an empty "a:defRPr", and their values are not written. The values
        // that matter are in the field's `paragraphProperties`.
        if (paragraph.properties)
            element.add("a:pPr").add("a:defRPr");
        writeField(element, *paragraph.field);
    } else {
        if (paragraph.properties)
            writeParagraphProperties(element, *paragraph.properties);
        for (const COgDMLTextRun& run : paragraph.runs)
            writeRun(element, run);
    }
    // This element closes a paragraph and has to come after all runs.
    if (paragraph.endRunProperties)
        writeEndParagraphRunProperties(element, *paragraph.endRunProperties);
}

// Returns the new element so that writeField can add to it. The default run properties go last,
// which keeps that later addition in a valid place.
COgXmlElement& COgDMLWriter::writeParagraphProperties(COgXmlElement& parent, const COgDMLParagraphPro& properties,
                                                      std::string_view name) const {
    // "latinLnBrk" appears only to switch the break off, with the value false; when it is on, the
    // attribute is left out.
    COgXmlElement& element = parent.add(name, {{"marL", properties.leftMargin},
                                               {"indent", properties.indent},
                                               {"defTabSz", properties.defaultTabSize},
                                               {"latinLnBrk", onlyIf(!properties.latinLineBreak, false)},
                                               {"lvl", properties.level},
                                               {"algn", unlessEmpty(properties.alignment)}});
    if (properties.lineSpacing != 0)
        addSpacing(element, "a:lnSpc", properties.lineSpacing, properties.lineSpacingInPercent);
    // Unlike the line spacing, where 0 means not set, a space of 0 is written here, because the
    // optional tells it from an absent one.
    if (properties.spaceBefore)
        addSpacing(element, "a:spcBef", *properties.spaceBefore);
    if (properties.spaceAfter)
        addSpacing(element, "a:spcAft", *properties.spaceAfter);
    addBullet(element, properties);
    // This attaches the very element that the record points to. Copies of the record share that
    // pointer, so only one of them may be written.
    if (properties.tabList)
        element.appendChild(*properties.tabList);
    if (properties.defaultRunProperties)
        writeRunProperties(element, *properties.defaultRunProperties, "a:defRPr");
    return element;
}

// A break may have run properties but gets no "a:t", and its `text` is ignored.
void COgDMLWriter::writeRun(COgXmlElement& parent, const COgDMLTextRun& run) const {
    COgXmlElement& element = parent.add(run.lineBreak ? "a:br" : "a:r");
    if (run.properties)
        writeRunProperties(element, *run.properties);
    if (!run.lineBreak)
        element.add("a:t").addText(run.text);
}

void COgDMLWriter::writeField(COgXmlElement& parent, const COgDMLField& field) const {
    COgXmlElement& element = parent.add("a:fld", {{"id", field.id}, {"type", unlessEmpty(field.type)}});
    if (field.properties)
        writeRunProperties(element, *field.properties);
    if (const auto& paragraph = field.paragraphProperties) {
        COgXmlElement& properties = writeParagraphProperties(element, *paragraph);
        // The field's paragraph properties always end with an "a:defRPr". The empty one is added
        // only if writeParagraphProperties did not write one, which avoids a duplicate.
        if (!paragraph->defaultRunProperties)
            properties.add("a:defRPr");
    }
    element.add("a:t").addText(field.text);
}

// "dirty" and "smtClean" are written even when false, while italic, bold and strike appear only
// when set. A strike is dropped if the text has a line.
void COgDMLWriter::writeRunProperties(COgXmlElement& parent, const COgDMLTextRunPro& properties,
                                      std::string_view name) const {
    // A size is limited to the schema's range: 50 becomes 100, 1100 stays, 500000 becomes 400000.
    // Without a size the attribute gets an empty value and is left out.
    const auto& size = properties.size;
    COgXmlElement& element = parent.add(name, {{"lang", unlessEmpty(properties.lang)},
                                               {"altLang", unlessEmpty(properties.altLang)},
                                               {"dirty", properties.dirty},
                                               {"smtClean", properties.smtClean},
                                               {"sz", size ? XmlValue(clampFontSize(*size)) : XmlValue()},
                                               {"baseline", properties.baseline},
                                               {"u", unlessEmpty(properties.underline)},
                                               {"i", onlyIf(properties.italic)},
                                               {"b", onlyIf(properties.bold)},
                                               {"strike", onlyIf(properties.strike && !properties.line, "sngStrike")}});
    if (properties.line)
        writeLine(element, *properties.line);
    // The colour is black by default, so text without a fill is written as solid black unless the
    // colour has been reset.
    if (properties.fill)
        writeFill(element, *properties.fill);
    else if (properties.color)
        writeSolidFill(element, bgrToHex(*properties.color));
    if (properties.effects)
        writeEffectList(element, *properties.effects);
    writeFont(element, "a:latin", properties.latin);
    writeFont(element, "a:ea", properties.ea);
    writeFont(element, "a:cs", properties.cs);
}

// Works on a copy, as the caller's record must stay as it is. The colour has to be reset because
// its default would add a black fill. A fill, a line and the fonts of the record are kept.
void COgDMLWriter::writeEndParagraphRunProperties(COgXmlElement& parent, const COgDMLTextRunPro& properties) const {
    COgDMLTextRunPro end = properties;
    end.lang = "ko-KR";
    end.altLang = "en-US";
    end.color.reset();
    end.effects.reset();
    writeRunProperties(parent, end, "a:endParaRPr");
}

}  // namespace lumvex
