/*
 * Turns a graphic into its element and, when its data is a picture, into the picture inside it.
 * Control runs from writeGraphic through writeGraphicShape to writePicture, which hands the image
 * to writeBlipFill and the rest to writeShapeProperties. The helpers at the end add the host's
 * prefix, a drawing's identity and its presentation properties, and the shape and text writers
 * share them. The only writer state read here is the host, so the order in which drawings are
 * written does not matter to this code.
 */
#include "ooxml/dml_writer.h"

#include <string>

#include "ooxml/xml_document.h"

namespace lumvex {

using enum DMLHostKind;

void COgDMLWriter::writeCNvGraphicFramePr(COgXmlElement& parent) const {
    if (host_ == WordProcessing)
        parent.add("wp:cNvGraphicFramePr").add("a:graphicFrameLocks", {xmlns::kA, {"noChangeAspect", true}});
    else
        parent.add("p:cNvGraphicFramePr").add("a:graphicFrameLocks", {{"noGrp", true}});
}

void COgDMLWriter::writeGraphic(COgXmlElement& parent, const COgDMLGraphic& graphic) const {
    COgXmlElement& element = parent.add("a:graphic");
    if (graphic.declaresNamespace)
        element.addAttributes({xmlns::kA});
    // The uri is written for whatever data there is, but content only for a picture. Other data
    // leaves an "a:graphicData" without children.
    if (graphic.data)
        writeGraphicShape(element.add("a:graphicData", {{"uri", graphic.data->uri}}), *graphic.data);
}

// Here the class decides, not the flags: a group child marked `isGraphicFrame` that is no
// COgDMLPicture is dropped without an error.
void COgDMLWriter::writeGraphicShape(COgXmlElement& parent, const COgDMLShape& shape) const {
    if (const auto* picture = dynamic_cast<const COgDMLPicture*>(&shape))
        writePicture(parent, *picture);
}

void COgDMLWriter::writePicture(COgXmlElement& parent, const COgDMLPicture& picture) const {
    COgXmlElement& element = addHostElement(parent, "pic");
    if (host_ == WordProcessing)
        element.addAttributes({xmlns::kPic});

    COgXmlElement& nonVisual = addHostElement(element, "nvPicPr");
    writeCNvPr(nonVisual, picture.nvPicPr.cNvPr);
    COgXmlElement& cNvPicPr = addHostElement(nonVisual, "cNvPicPr");
    if (const auto& locks = picture.nvPicPr.cNvPicPr.locks) {
        cNvPicPr.add("a:picLocks", {{"noChangeAspect", onlyIf(locks->noChangeAspect)},
                                    {"noChangeArrowheads", onlyIf(host_ == WordProcessing)}});
    }
    writeNvPr(nonVisual, picture.nvPicPr.nvPr);

    writeBlipFill(element, picture.blipFill, /*ofPicture=*/true);
    // A picture without a fill of its own says "a:noFill" instead of staying silent as a shape
    // does.
    writeShapeProperties(element, picture.shapeProperties, {.noFillWhenNone = true});
}

// For example, "spPr" becomes "p:spPr", "xdr:spPr" or "pic:spPr".
COgXmlElement& COgDMLWriter::addHostElement(COgXmlElement& parent, std::string_view localName, bool empty) const {
    std::string name = host_ == Presentation ? "p:" : host_ == Spreadsheet ? "xdr:" : "pic:";
    return parent.document().addChildElement(parent, name.append(localName), empty);
}

void COgDMLWriter::writeCNvPr(COgXmlElement& parent, const COgDMLCNvPr& identity) const {
    COgXmlElement& element = addHostElement(parent, "cNvPr", /*empty=*/host_ != Presentation);
    element.addAttributes({{"id", identity.id}, {"name", identity.name}});
    if (!identity.hyperlinkId.empty())
        element.addEmpty("a:hlinkClick", {{"r:id", identity.hyperlinkId}});
}

// Callers need not check the host, since nothing is added outside a presentation.
void COgDMLWriter::writeNvPr(COgXmlElement& parent, const COgDMLNvPr& properties) const {
    if (host_ != Presentation)
        return;
    COgXmlElement& element = parent.add("p:nvPr", {{"userDrawn", onlyIf(properties.userDrawn)}});
    if (const auto& placeholder = properties.placeholder) {
        element.add("p:ph", {{"type", unlessEmpty(placeholder->type)},
                             {"sz", unlessEmpty(placeholder->size)},
                             {"orient", onlyIf(placeholder->vertical, "vert")},
                             {"idx", unlessZero(placeholder->index)}});
    }
}

}  // namespace lumvex
