/*
 * Writes shapes, connectors and groups, and the properties that they share with pictures.
 * writeShapeTree chooses the form from a shape's type and flags, and groups call it again for
 * their children. A false result stops the enclosing groups at once, and what was already added
 * stays in the tree. Shapes must be written in document order, because a shape with `hasTextFlag`
 * sets `textShape_` for everything after it.
 */
#include <algorithm>

#include "ooxml/dml_color.h"
#include "ooxml/dml_geometry.h"
#include "ooxml/dml_writer.h"

namespace lumvex {
namespace {

/// The line, and the straight, the bent and the curved connector.
constexpr int kConnectorShapeTypes[] = {20, 32, 34, 38};

struct StyleReference {
    const char* element = nullptr;
    const char* index = nullptr;
    const char* color = nullptr;
};

// The schema wants these four references in this order. Index 0 stands for no fill and no effect,
// so a connector takes its line and its font from the theme.
constexpr StyleReference kConnectorStyle[] = {
    {"a:lnRef", "1", "accent1"},
    {"a:fillRef", "0", "accent1"},
    {"a:effectRef", "0", "accent1"},
    {"a:fontRef", "minor", "tx1"},
};

}  // namespace

void writeShapeLocks(COgXmlElement& parent, const COgDMLShapeLocks& locks) {
    parent.addEmpty("a:spLocks", {{"noGrp", onlyIf(locks.noGroup)},
                                  {"noChangeArrowheads", onlyIf(locks.noChangeArrowheads)},
                                  {"noRot", onlyIf(locks.noRotation)}});
}

// The type is tested before the group flag: a shape of type 20 is a connector here even if
// `isGroup` is set.
bool COgDMLWriter::writeShapeTree(COgXmlElement& parent, const COgDMLShape& shape) {
    if (std::ranges::count(kConnectorShapeTypes, shape.shapeType) != 0) {
        writeConnector(parent, shape);
        return true;
    }
    return shape.isGroup ? writeGroupShape(parent, shape) : writeShape(parent, shape);
}

// Any host but a presentation is refused before an element is added, as the names below have a
// fixed "p:" prefix.
bool COgDMLWriter::writeGroupShape(COgXmlElement& parent, const COgDMLShape& group) {
    if (host_ != DMLHostKind::Presentation)
        return false;
    COgXmlElement& element = parent.add("p:grpSp");
    COgXmlElement& nonVisual = element.add("p:nvGrpSpPr");
    writeCNvPr(nonVisual, group.nvSpPr.cNvPr);
    nonVisual.add("p:cNvGrpSpPr");
    writeNvPr(nonVisual, group.nvSpPr.nvPr);
    writeTransform(element.add("p:grpSpPr"), group.shapeProperties, /*isGroup=*/true);

    // The flags come first for a child, so a nested group stays a group whatever its type.
    // Children must not be null.
    const auto writeChild = [&](const std::unique_ptr<COgDMLShape>& child) {
        if (child->isGroup)
            return writeGroupShape(element, *child);
        if (child->isGraphicFrame) {
            writeGraphicShape(element, *child);
            return true;
        }
        return writeShapeTree(element, *child);
    };
    // A shape that is flagged as a group but has another class gets its frame and no children, and
    // counts as a success. all_of stops at the first child that fails.
    const auto* withChildren = dynamic_cast<const COgDMLGroupShape*>(&group);
    return !withChildren || std::ranges::all_of(withChildren->children, writeChild);
}

// The order is that of the schema: transform, geometry, fill, line, effects.
void COgDMLWriter::writeShapeProperties(COgXmlElement& parent, const COgDMLShapeProperties& properties,
                                        ShapePropertiesOptions options) const {
    COgXmlElement& element = addHostElement(parent, "spPr");
    writeTransform(element, properties);
    // The short form needs both the mode and one of the writer's settings. With `shortForm` alone
    // a preset geometry follows the transform, and a custom one is left out. Any `shortFormId`,
    // even 0, leaves just the transform.
    if (options.mode == ShapePropertiesOptions::Mode::ShortForm && (shortForm || shortFormId)) {
        if (!shortFormId && properties.presetGeometry)
            writePresetGeometry(element, properties);
        return;
    }

    writeGeometry(element, properties);
    if (properties.fill)
        writeFill(element, *properties.fill);
    else if (options.noFillWhenNone)
        element.add("a:noFill");
    if (properties.line)
        writeLine(element, *properties.line);
    if (properties.effects)
        writeEffectList(element, *properties.effects);
}

// Of a custom geometry, a spreadsheet reads only `paths`, and the other hosts get the whole
// record. Without either geometry nothing is written.
void COgDMLWriter::writeGeometry(COgXmlElement& parent, const COgDMLShapeProperties& properties) const {
    if (properties.presetGeometry)
        writePresetGeometry(parent, properties);
    else if (properties.customGeometry && host_ == DMLHostKind::Spreadsheet)
        writePathGeometry(parent, properties.customGeometry->paths);
    else if (properties.customGeometry)
        writeCustomGeometry(parent, *properties.customGeometry);
}

void COgDMLWriter::writeNvSpPr(COgXmlElement& parent, const COgDMLNvSpPr& properties) const {
    COgXmlElement& element = addHostElement(parent, "nvSpPr");
    writeCNvPr(element, properties.cNvPr);
    COgXmlElement& cNvSpPr = addHostElement(element, "cNvSpPr");
    if (properties.cNvSpPr.locks)
        writeShapeLocks(cNvSpPr, *properties.cNvSpPr.locks);
    writeNvPr(element, properties.nvPr);
}

bool COgDMLWriter::writeShape(COgXmlElement& parent, const COgDMLShape& shape) {
    COgXmlElement& element = addHostElement(parent, "sp");
    writeNvSpPr(element, shape.nvSpPr);
    writeShapeProperties(element, shape.shapeProperties);

    // This comes after the shape's own properties and before its text. Given a flagged shape B
    // followed by C, the outline of B keeps its dash, while lines in the text of B and the outline
    // of C are rounded. Nothing resets the flag.
    textShape_ = textShape_ || shape.hasTextFlag;
    return writeTextBody(element, shape.textBody);
}

// A connector's text, locks and `hasTextFlag` are not used, and `textShape_` is read but not
// changed.
void COgDMLWriter::writeConnector(COgXmlElement& parent, const COgDMLShape& connector) const {
    COgXmlElement& element = addHostElement(parent, "cxnSp");
    COgXmlElement& nonVisual = addHostElement(element, "nvCxnSpPr");
    writeCNvPr(nonVisual, connector.nvSpPr.cNvPr);
    addHostElement(nonVisual, "cNvCxnSpPr");
    // The empty record gives a presentation a bare "p:nvPr" and ignores any placeholder of the
    // connector.
    writeNvPr(nonVisual, {});
    writeShapeProperties(element, connector.shapeProperties);

    COgXmlElement& style = addHostElement(element, "style");
    for (const auto& [name, index, color] : kConnectorStyle)
        addSchemeColor(style.add(name, {{"idx", index}}), {color});
}

}  // namespace lumvex
