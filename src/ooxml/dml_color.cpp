/*
 * Writes colours and solid fills as DrawingML elements. Adjustments become children of the
 * colour's element, and the fill writers wrap the same colour writers.
 */
#include "ooxml/dml_color.h"

namespace lumvex {
namespace {

// An amount that is not set leaves the element out, whereas 0 is written as a value.
void addAdjustment(COgXmlElement& color, std::string_view name, std::optional<int> amount) {
    if (amount)
        color.add(name, {{"val", amount}});
}

void addTransform(COgXmlElement& color, const COgDMLColorTransform& transform) {
    // Only a shade carries its value; the two gamma transforms are bare elements.
    switch (transform.code) {
        case COgDMLColorTransform::Code::Gamma: color.add("a:gamma"); break;
        case COgDMLColorTransform::Code::InverseGamma: color.add("a:invGamma"); break;
        case COgDMLColorTransform::Code::Shade: addAdjustment(color, "a:shade", transform.value); break;
    }
}

}  // namespace

void addSrgbColor(COgXmlElement& parent, const XmlValue& rgb, std::optional<int> alpha) {
    addAdjustment(parent.add("a:srgbClr", {{"val", rgb}}), "a:alpha", alpha);
}

COgXmlElement& addSchemeColor(COgXmlElement& parent, const SchemeColor& color) {
    COgXmlElement& element = parent.add("a:schemeClr", {{"val", color.name}});
    addAdjustment(element, "a:tint", color.tone.tint);
    addAdjustment(element, "a:shade", color.tone.shade);
    addAdjustment(element, "a:satMod", color.tone.satMod);
    return element;
}

void writeColor(COgXmlElement& parent, const COgDMLColor& color) {
    if (color.kind == COgDMLColor::Kind::Rgb) {
        addSrgbColor(parent, bgrToHex(color.rgb), color.alpha);
    } else if (color.kind == COgDMLColor::Kind::Scheme) {
        // Only the name is given, so the tone adds nothing and the transforms below are the sole
        // children, in their stored order.
        COgXmlElement& element = addSchemeColor(parent, {color.schemeValue});
        for (const COgDMLColorTransform& transform : color.transforms)
            addTransform(element, transform);
    }
}

void writeSolidFill(COgXmlElement& parent, const XmlValue& rgb, std::optional<int> alpha) {
    // No fill is stated by an element of its own, and `alpha` is then ignored.
    if (rgb.isAbsent())
        parent.add("a:noFill");
    else
        addSrgbColor(parent.add("a:solidFill"), rgb, alpha);
}

void writeSolidFill(COgXmlElement& parent, const SchemeColor& color) {
    addSchemeColor(parent.add("a:solidFill"), color);
}

}  // namespace lumvex
