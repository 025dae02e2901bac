#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/object.h"
#include "ooxml/dml_shape_properties.h"
#include "ooxml/dml_text.h"
#include "ooxml/namespaces.h"

namespace lumvex {

/// Numbers of the Office drawing shape types.
constexpr int kNoShapeType = -1;
constexpr int kRectangleShapeType = 1;

/// The side of the square in which a shape's path is drawn.
constexpr int kPathSpace = 21600;

/// How a shape is written depends on its flags and its type, which its maker sets, and not on its class.
struct COgDMLShape : BObject {
    bool isGroup = false;
    bool isGraphicFrame = false;  ///< in a group: a picture
    bool hasTextFlag = false;     ///< lines written after this shape's text are rounded and not dashed
    int shapeType = kNoShapeType;
    int pathWidth = kPathSpace;
    int pathHeight = kPathSpace;

    COgDMLNvSpPr nvSpPr;
    COgDMLShapeProperties shapeProperties;
    COgDMLTextBody textBody;
};

struct COgDMLGroupShape : COgDMLShape {
    std::vector<std::unique_ptr<COgDMLShape>> children;
};

struct COgDMLShapeLine : COgDMLShape {
    EmuPoint start;
    EmuPoint end;
};

struct COgDMLShapeRect : COgDMLShape {};

struct COgDMLShapeArc : COgDMLShape {};

struct COgDMLShapePie : COgDMLShape {
    EmuPoint start;
    EmuPoint end;
};

struct COgDMLShapePoly : COgDMLShape {
    COgDMLShapePoly() { pathWidth = pathHeight = 0; }

    std::vector<EmuPoint> points;
};

/// What a graphic holds. `uri` names its vocabulary.
struct COgDMLGraphicData : COgDMLShape {
    std::string uri;
};

struct COgDMLPicture : COgDMLGraphicData {
    /// A rectangle that keeps its aspect ratio and is filled by the image of that relationship.
    COgDMLPicture(COgDMLCNvPr identity, std::string relationshipId)
        : nvPicPr{.cNvPr = std::move(identity), .cNvPicPr = {COgDMLPictureLocks{.noChangeAspect = true}}},
          blipFill{.relationshipId = std::move(relationshipId), .fillRect = COgDMLRelativeRect{}} {
        uri = xmlns::kPic.uri;
        shapeProperties.presetGeometry = COgDMLPresetGeometry{};
    }

    COgDMLNvPicPr nvPicPr;
    COgDMLBlip blipFill;
};

struct COgDMLGraphic {
    bool declaresNamespace = false;
    std::unique_ptr<COgDMLGraphicData> data{};
};

}  // namespace lumvex
