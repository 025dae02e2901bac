#include <algorithm>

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

constexpr StyleReference kConnectorStyle[] = {
    {"a:lnRef", "1", "accent1"},
    {"a:fillRef", "0", "accent1"},
    {"a:effectRef", "0", "accent1"},
    {"a:fontRef", "minor", "tx1"},
};

}  // namespace

bool COgDMLWriter::writeShapeTree(COgXmlElement& parent, const COgDMLShape& shape) {
    if (std::ranges::count(kConnectorShapeTypes, shape.shapeType) != 0) {
        writeConnector(parent, shape);
        return true;
    }
    return shape.isGroup ? writeGroupShape(parent, shape) : writeShape(parent, shape);
}

bool COgDMLWriter::writeGroupShape(COgXmlElement& parent, const COgDMLShape& group) {
    if (host_ != DMLHostKind::Presentation)
        return false;
    COgXmlElement& element = parent.add("p:grpSp");
    COgXmlElement& nonVisual = element.add("p:nvGrpSpPr");
    writeCNvPr(nonVisual, group.nvSpPr.cNvPr);
    nonVisual.add("p:cNvGrpSpPr");
    writeNvPr(nonVisual, group.nvSpPr.nvPr);
    writeTransform(element.add("p:grpSpPr"), group.shapeProperties, /*isGroup=*/true);

    const auto writeChild = [&](const std::unique_ptr<COgDMLShape>& child) {
        if (child->isGroup)
            return writeGroupShape(element, *child);
        if (child->isGraphicFrame) {
            writeGraphicShape(element, *child);
            return true;
        }
        return writeShapeTree(element, *child);
    };
    const auto* withChildren = dynamic_cast<const COgDMLGroupShape*>(&group);
    return !withChildren || std::ranges::all_of(withChildren->children, writeChild);
}

void COgDMLWriter::writeShapeProperties(COgXmlElement& parent, const COgDMLShapeProperties& properties,
                                        bool noFillWhenNone) const {
    COgXmlElement& element = addHostElement(parent, "spPr");
    writeTransform(element, properties);
    if (properties.presetGeometry)
        writePresetGeometry(element, properties);
    else if (properties.customGeometry && host_ == DMLHostKind::Spreadsheet)
        writePathGeometry(element, properties.customGeometry->paths);
    else if (properties.customGeometry)
        writeCustomGeometry(element, *properties.customGeometry);

    if (properties.fill)
        writeFill(element, *properties.fill);
    else if (noFillWhenNone)
        element.add("a:noFill");
    if (properties.line)
        writeLine(element, *properties.line);
    if (properties.effects)
        writeEffectList(element, *properties.effects);
}

bool COgDMLWriter::writeShape(COgXmlElement& parent, const COgDMLShape& shape) {
    COgXmlElement& element = addHostElement(parent, "sp");
    COgXmlElement& nonVisual = addHostElement(element, "nvSpPr");
    writeCNvPr(nonVisual, shape.nvSpPr.cNvPr);
    COgXmlElement& cNvSpPr = addHostElement(nonVisual, "cNvSpPr");
    if (const auto& locks = shape.nvSpPr.cNvSpPr.locks) {
        cNvSpPr.addEmpty("a:spLocks", {{"noGrp", onlyIf(locks->noGroup)},
                                       {"noChangeArrowheads", onlyIf(locks->noChangeArrowheads)},
                                       {"noRot", onlyIf(locks->noRotation)}});
    }
    writeNvPr(nonVisual, shape.nvSpPr.nvPr);
    writeShapeProperties(element, shape.shapeProperties);

    textShape_ = textShape_ || shape.hasTextFlag;
    return writeTextBody(element, shape.textBody);
}

void COgDMLWriter::writeConnector(COgXmlElement& parent, const COgDMLShape& connector) const {
    COgXmlElement& element = addHostElement(parent, "cxnSp");
    COgXmlElement& nonVisual = addHostElement(element, "nvCxnSpPr");
    writeCNvPr(nonVisual, connector.nvSpPr.cNvPr);
    addHostElement(nonVisual, "cNvCxnSpPr");
    writeNvPr(nonVisual, {});
    writeShapeProperties(element, connector.shapeProperties);

    COgXmlElement& style = addHostElement(element, "style");
    for (const auto& [name, index, color] : kConnectorStyle)
        style.add(name, {{"idx", index}}).add("a:schemeClr", {{"val", color}});
}

}  // namespace lumvex
