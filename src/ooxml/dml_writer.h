#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ooxml/dml_shape.h"
#include "ooxml/xml_element.h"

namespace lumvex {

/// The kind of document that a drawing lives in. It decides the prefix of the outer elements.
enum class DMLHostKind : std::uint8_t { WordProcessing = 1, Spreadsheet = 2, Presentation = 3 };

/// How much of a shape's properties is written.
struct ShapePropertiesOptions {
    enum class Mode { Full = 0, ShortForm = 1 };

    Mode mode = Mode::Full;       ///< only `ShortForm` heeds the writer's short-form settings
    bool noFillWhenNone = false;  ///< says "no fill" where the fill would be inherited
};

/// Turns DrawingML records into children of `parent`. It writes what is set, and what the schema requires.
/// Use a writer for one drawing: a shape with `hasTextFlag` changes how it writes all later lines.
class COgDMLWriter {
public:
    explicit COgDMLWriter(DMLHostKind host) : host_(host) {}

    /// Limits the short form of a shape's properties to the transform and the preset geometry.
    bool shortForm = false;
    /// When set, limits the short form to the transform.
    std::optional<int> shortFormId;

    void writeCNvGraphicFramePr(COgXmlElement& parent) const;
    void writeGraphic(COgXmlElement& parent, const COgDMLGraphic& graphic) const;
    /// Writes a picture and passes over any other shape.
    void writeGraphicShape(COgXmlElement& parent, const COgDMLShape& shape) const;
    void writePicture(COgXmlElement& parent, const COgDMLPicture& picture) const;

    /// Writes a connector, a group or a plain shape. False when the job is cancelled, and for a group in a spreadsheet.
    [[nodiscard]] bool writeShapeTree(COgXmlElement& parent, const COgDMLShape& shape);
    [[nodiscard]] bool writeGroupShape(COgXmlElement& parent, const COgDMLShape& group);
    void writeShapeProperties(COgXmlElement& parent, const COgDMLShapeProperties& properties,
                              ShapePropertiesOptions options = {}) const;

    /// Writes nothing for a body without paragraphs. False when the job is cancelled.
    [[nodiscard]] bool writeTextBody(COgXmlElement& parent, const COgDMLTextBody& body) const;
    void writeListStyle(COgXmlElement& parent, const COgDMLListStyle& style) const;
    void writeParagraph(COgXmlElement& parent, const COgDMLParagraph& paragraph) const;
    COgXmlElement& writeParagraphProperties(COgXmlElement& parent, const COgDMLParagraphPro& properties,
                                            std::string_view name = "a:pPr") const;
    void writeRun(COgXmlElement& parent, const COgDMLTextRun& run) const;
    void writeField(COgXmlElement& parent, const COgDMLField& field) const;
    void writeRunProperties(COgXmlElement& parent, const COgDMLTextRunPro& properties,
                            std::string_view name = "a:rPr") const;
    /// Has fixed languages, and neither a plain colour nor effects.
    void writeEndParagraphRunProperties(COgXmlElement& parent, const COgDMLTextRunPro& properties) const;

    void writeFill(COgXmlElement& parent, const COgDMLFill& fill) const;
    /// `ofPicture` tells the image of a picture from the fill of a shape or a background.
    void writeBlipFill(COgXmlElement& parent, const COgDMLBlip& blip, bool ofPicture) const;
    void writeLine(COgXmlElement& parent, const COgDMLLine& line) const;

private:
    /// Appends the element of this local name with the host's prefix.
    COgXmlElement& addHostElement(COgXmlElement& parent, std::string_view localName, bool empty = false) const;
    void writeCNvPr(COgXmlElement& parent, const COgDMLCNvPr& identity) const;
    void writeNvPr(COgXmlElement& parent, const COgDMLNvPr& properties) const;
    void writeGeometry(COgXmlElement& parent, const COgDMLShapeProperties& properties) const;
    void writeNvSpPr(COgXmlElement& parent, const COgDMLNvSpPr& properties) const;
    bool writeShape(COgXmlElement& parent, const COgDMLShape& shape);
    void writeConnector(COgXmlElement& parent, const COgDMLShape& connector) const;

    DMLHostKind host_;
    bool textShape_ = false;
};

// What is the same in every host.

void writeBodyProperties(COgXmlElement& parent, const COgDMLBodyProperties& properties);
void writeEffectList(COgXmlElement& parent, const COgDMLEffectList& effects);
void writeShapeLocks(COgXmlElement& parent, const COgDMLShapeLocks& locks);

}  // namespace lumvex
