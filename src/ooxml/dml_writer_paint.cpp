/*
 * Writes fills, image fills, lines and effect lists, the paint that shapes, pictures and text runs
 * have in common. writeFill picks one kind of fill and passes an image on to writeBlipFill, which
 * pictures also call directly. Colours arrive as 0x00BBGGRR and go through bgrToHex before they
 * are written as RGB. writeLine depends on `textShape_`, which writeShape sets, so the same line
 * record can come out differently later in a drawing.
 */
#include "base/units.h"
#include "ooxml/dml_color.h"
#include "ooxml/dml_writer.h"

namespace lumvex {
namespace {

// A side of 0 is left out, so a rectangle of zeros becomes an element without attributes.
void addRelativeRect(COgXmlElement& parent, std::string_view name, const COgDMLRelativeRect& rect) {
    parent.add(name, {{"l", unlessZero(rect.left)},
                      {"t", unlessZero(rect.top)},
                      {"r", unlessZero(rect.right)},
                      {"b", unlessZero(rect.bottom)}});
}

// The stops keep the order of the record; nothing sorts them. A linear direction wins over
// `fillToRect`, and without either only the stops are written.
void addGradient(COgXmlElement& parent, const COgDMLGradient& gradient) {
    COgXmlElement& element = parent.add("a:gradFill", {{"rotWithShape", onlyIf(gradient.rotateWithShape)}});
    if (!gradient.stops.empty()) {
        COgXmlElement& list = element.add("a:gsLst");
        for (const auto& [position, color] : gradient.stops)
            writeColor(list.add("a:gs", {{"pos", truncateToInt(position)}}), color);
    }
    if (const auto& linear = gradient.linear) {
        element.add("a:lin", {{"ang", unlessZero(linear->angle)}, {"scaled", onlyIf(linear->scaled)}});
    } else if (gradient.fillToRect) {
        addRelativeRect(element.add("a:path", {{"path", unlessEmpty(gradient.path)}}), "a:fillToRect",
                        *gradient.fillToRect);
    }
}

void addLineEnd(COgXmlElement& line, std::string_view name, const std::optional<COgDMLLineEnd>& end) {
    if (end) {
        line.add(name,
                 {{"type", unlessEmpty(end->type)}, {"w", unlessEmpty(end->width)}, {"len", unlessEmpty(end->length)}});
    }
}

}  // namespace

// The list element is written even without a shadow. Such an empty list states that there are no
// effects, whereas leaving it out would let them be inherited.
void writeEffectList(COgXmlElement& parent, const COgDMLEffectList& effects) {
    COgXmlElement& list = parent.add("a:effectLst");
    if (const auto& shadow = effects.outerShadow) {
        COgXmlElement& element = list.add("a:outerShdw", {{"blurRad", shadow->blurRadius},
                                                          {"dist", shadow->distance},
                                                          {"dir", shadow->direction},
                                                          {"rotWithShape", shadow->rotateWithShape},
                                                          {"algn", unlessEmpty(shadow->alignment)}});
        addSrgbColor(element, bgrToHex(shadow->color), shadow->alpha);
    }
}

// The first kind that is set wins, in the order pattern, gradient, image, solid colour. A record
// with both a gradient and a foreground writes just the gradient. A record with nothing set says
// "a:noFill", which differs from an absent record, for which the callers don't call this at all.
void COgDMLWriter::writeFill(COgXmlElement& parent, const COgDMLFill& fill) const {
    // bgrToHex swaps the outer bytes: 0x00112233 is written as 332211.
    const Hex foreground = bgrToHex(fill.foreground.value_or(0));
    if (!fill.patternPreset.empty()) {
        COgXmlElement& pattern = parent.add("a:pattFill", {{"prst", fill.patternPreset}});
        addSrgbColor(pattern.add("a:fgClr"), foreground);
        addSrgbColor(pattern.add("a:bgClr"), bgrToHex(fill.background.value_or(0)));
    } else if (fill.gradient) {
        addGradient(parent, *fill.gradient);
    } else if (fill.blip) {
        writeBlipFill(parent, *fill.blip, /*ofPicture=*/false);
    } else if (fill.foreground || fill.background) {
        writeSolidFill(parent, foreground, fill.alpha);
    } else {
        parent.add("a:noFill");
    }
}

// The image of a picture takes the host's prefix, while the fill of a shape is a plain
// "a:blipFill".
void COgDMLWriter::writeBlipFill(COgXmlElement& parent, const COgDMLBlip& blip, bool ofPicture) const {
    const bool inSheet = host_ == DMLHostKind::Spreadsheet;
    COgXmlElement& element = ofPicture ? addHostElement(parent, "blipFill") : parent.add("a:blipFill");
    element.addAttributes({{"dpi", blip.dpi}, {"rotWithShape", onlyIf(blip.rotateWithShape)}});

    COgXmlElement& image = element.add(
        "a:blip", {{"r:embed", unlessEmpty(blip.relationshipId)}, {"cstate", unlessEmpty(blip.compressionState)}});
    // "r:embed" needs the "r" prefix, which is declared on the image itself in a spreadsheet.
    if (inSheet)
        image.addAttributes({xmlns::kR});
    if (blip.luminance)
        image.add("a:lum");

    // Only a spreadsheet tiles; elsewhere `tile` is ignored and the image is stretched. The scale
    // of 100 * 1000 = 100000 keeps the image at its own size. The early return matters because
    // tiling and stretching exclude each other.
    if (inSheet && blip.tile) {
        element.add("a:srcRect");
        element.add(
            "a:tile",
            {{"tx", 0}, {"ty", 0}, {"sx", kHundredPercent}, {"sy", kHundredPercent}, {"flip", "none"}, {"algn", "tl"}});
        return;
    }
    if (!inSheet && blip.hasSourceRect)
        element.add("a:srcRect");
    COgXmlElement& stretch = element.add("a:stretch");
    if (blip.fillRect)
        addRelativeRect(stretch, "a:fillRect", *blip.fillRect);
}

// A line with an `elementName` is written under that name, and only such a line gets a cap.
void COgDMLWriter::writeLine(COgXmlElement& parent, const COgDMLLine& line) const {
    const bool named = !line.elementName.empty();
    COgXmlElement& element = parent.add(named ? line.elementName : "a:ln",
                                        {{"w", line.width},
                                         {"cap", onlyIf(named, unlessEmpty(line.cap))},
                                         {"cmpd", onlyIf(line.compound != "flat", unlessEmpty(line.compound))}});
    // A line shows if it has a compound or a dash. The compound "flat" is not written as "cmpd"
    // but still counts here, so a line with just "flat" and a colour is drawn in that colour.
    const bool visible = !line.compound.empty() || !line.dashPreset.empty();
    // Both arguments are evaluated before the call, even for a line without a colour, so value_or
    // must stay: dereferencing an empty optional would be undefined.
    writeSolidFill(element, onlyIf(visible && line.color, bgrToHex(line.color.value_or(0))));
    if (!visible)
        return;
    if (textShape_)
        element.add("a:round");
    else
        element.add("a:prstDash", {{"val", unlessEmpty(line.dashPreset)}});
    addLineEnd(element, "a:headEnd", line.headEnd);
    addLineEnd(element, "a:tailEnd", line.tailEnd);
}

}  // namespace lumvex
