#include "pptx/shape_tree.h"

#include "ooxml/dml_geometry.h"

namespace lumvex::pptx {

COgXmlElement& addShapeTree(COgXmlElement& commonSlideData) {
    COgXmlElement& tree = commonSlideData.add("p:spTree");
    COgXmlElement& nonVisual = tree.add("p:nvGrpSpPr");
    nonVisual.addEmpty("p:cNvPr", {{"id", kShapeTreeId}, {"name", ""}});
    nonVisual.add("p:cNvGrpSpPr");
    nonVisual.add("p:nvPr");
    writeTransform(tree.add("p:grpSpPr"),
                   {.offset = EmuPoint{}, .extent = EmuSize{}, .childOffset = EmuPoint{}, .childExtent = EmuSize{}},
                   /*isGroup=*/true);
    return tree;
}

void writeColorMapOverride(COgXmlElement& root) {
    root.add("p:clrMapOvr").add("a:masterClrMapping");
}

}  // namespace lumvex::pptx
