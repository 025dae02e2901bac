#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "ooxml/dml_paint.h"

// The DrawingML records of a shape's place, geometry and identity.

namespace lumvex {

class COgXmlElement;

struct COgDMLPresetGeometry {
    std::string name = "rect";
    int adjust = 0;  ///< the corner of a "roundRect"; 0 is the usual one
};

struct COgDMLPathChildItem {
    enum class Command { LineTo = 1, CubicBezierTo = 2, MoveTo = 4, Close = 16 };

    Command command = Command::Close;
    std::vector<EmuPoint> points{};
};

struct COgDMLShapePath {
    std::optional<Emu> width{};
    std::optional<Emu> height{};
    std::vector<COgDMLPathChildItem> commands{};
};

/// A point at which connectors attach to a custom geometry.
struct COgDMLConnectionSite {
    std::optional<int> angle{};
    std::string x{};  ///< a coordinate, or the name of a guide
    std::string y{};
};

/// A spreadsheet draws `paths`. The other hosts draw the default geometry, a quarter of an ellipse, or else the
/// prepared elements. Those are detached, and writing grafts them, so that can happen only once.
struct COgDMLCustomGeometry {
    bool isDefaultGeometry = false;
    bool hasTextRect = false;
    COgXmlElement* avLst = nullptr;
    COgXmlElement* gdLst = nullptr;
    COgXmlElement* ahLst = nullptr;
    COgXmlElement* cxnLst = nullptr;
    COgXmlElement* pathLst = nullptr;
    std::vector<COgDMLShapePath> paths{};
};

struct COgDMLShapeProperties {
    std::optional<int> rotation{};
    bool flipHorizontal = false;
    bool flipVertical = false;
    std::optional<EmuPoint> offset{};
    std::optional<EmuSize> extent{};
    std::optional<EmuPoint> childOffset{};  ///< of a group
    std::optional<EmuSize> childExtent{};

    // A group has none of these.
    std::optional<COgDMLPresetGeometry> presetGeometry{};
    std::optional<COgDMLCustomGeometry> customGeometry{};  ///< yields to `presetGeometry`
    std::optional<COgDMLFill> fill{};
    std::optional<COgDMLLine> line{};
    std::optional<COgDMLEffectList> effects{};
};

/// The identity of a drawing.
struct COgDMLCNvPr {
    int id = 0;
    QString name{};
    std::string hyperlinkId{};  ///< a relationship id; in presentations only
};

struct COgDMLPlaceholder {
    std::string type{};
    std::string size{};
    bool vertical = false;
    int index = 0;
};

/// What a presentation knows about a drawing.
struct COgDMLNvPr {
    bool userDrawn = false;
    std::optional<COgDMLPlaceholder> placeholder{};
};

struct COgDMLShapeLocks {
    bool noGroup = false;
    bool noChangeArrowheads = false;
    bool noRotation = false;
};

struct COgDMLCNvSpPr {
    std::optional<COgDMLShapeLocks> locks{};
};

struct COgDMLNvSpPr {
    COgDMLCNvPr cNvPr{};
    COgDMLCNvSpPr cNvSpPr{};
    COgDMLNvPr nvPr{};
};

struct COgDMLPictureLocks {
    bool noChangeAspect = false;
};

struct COgDMLCNvPicPr {
    std::optional<COgDMLPictureLocks> locks{};
};

struct COgDMLNvPicPr {
    COgDMLCNvPr cNvPr{};
    COgDMLCNvPicPr cNvPicPr{};
    COgDMLNvPr nvPr{};
};

}  // namespace lumvex
