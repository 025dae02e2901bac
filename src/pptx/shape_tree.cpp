/*
 * Builds the skeleton that slides, layouts and masters share: a shape tree that already has its
 * own group properties, to which callers then append shapes, plus the element that carries a
 * shape's id and name.
 */
#include "pptx/shape_tree.h"

#include "ooxml/dml_geometry.h"

namespace lumvex::pptx {
namespace {

void writeGroupNvProps(COgXmlElement& tree) {
    COgXmlElement& nonVisual = tree.add("p:nvGrpSpPr");
    writeCNvPr(nonVisual, kShapeTreeId, "");
    nonVisual.add("p:cNvGrpSpPr");
    nonVisual.add("p:nvPr");
}

void writeGroupShapeProps(COgXmlElement& tree) {
    writeTransform(tree.add("p:grpSpPr"),
                   {.offset = EmuPoint{}, .extent = EmuSize{}, .childOffset = EmuPoint{}, .childExtent = EmuSize{}},
                   /*isGroup=*/true);
}

}  // namespace

void writeCNvPr(COgXmlElement& parent, int id, std::string_view name) {
    parent.addEmpty("p:cNvPr", {{"id", id}, {"name", name}});
}

COgXmlElement& addShapeTree(COgXmlElement& commonSlideData) {
    COgXmlElement& tree = commonSlideData.add("p:spTree");
    // The schema puts the group's two property elements ahead of the shapes, so both are written
    // before the tree is returned.
    writeGroupNvProps(tree);
    writeGroupShapeProps(tree);
    return tree;
}

void writeColorMapOverride(COgXmlElement& root) {
    root.add("p:clrMapOvr").add("a:masterClrMapping");
}

}  // namespace lumvex::pptx
