#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ooxml/dml_units.h"

// The DrawingML records of colours, fills, lines and effects. Here and in the other records, an empty optional and an
// empty string are "not set", angles are in 60000ths of a degree and percentages in thousandths.

namespace lumvex {

/// Distances from the four sides of a box, as percentages.
struct COgDMLRelativeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct COgDMLColorTransform {
    enum class Code { Gamma = 7, InverseGamma = 16, Shade = 26 };

    Code code = Code::Gamma;
    int value = 0;  ///< of a shade
};

struct COgDMLColor {
    /// Only scheme and RGB colours are written.
    enum class Kind { Hsl = 1, Preset = 2, Scheme = 3, LinearRgb = 4, Rgb = 5, System = 6 };

    Kind kind = Kind::Rgb;
    BgrColor rgb = 0;
    std::optional<int> alpha{};  ///< of an RGB colour
    std::string schemeValue{};
    std::vector<COgDMLColorTransform> transforms{};  ///< of a scheme colour

    /// Makes this a blank colour of that kind.
    void init(Kind newKind) { *this = {.kind = newKind}; }
};

struct COgDMLGradientStops {
    double position = 0;
    COgDMLColor color{};
};

struct COgDMLLinearShade {
    int angle = 0;
    bool scaled = false;
};

/// A linear gradient, or else one along `path` towards `fillToRect`.
struct COgDMLGradient {
    std::vector<COgDMLGradientStops> stops{};
    bool rotateWithShape = false;
    std::optional<COgDMLLinearShade> linear{};
    std::string path{};
    std::optional<COgDMLRelativeRect> fillToRect{};
};

/// A picture as a fill.
struct COgDMLBlip {
    std::string relationshipId{};
    std::string compressionState{};
    std::optional<int> dpi{};
    bool rotateWithShape = false;
    bool luminance = false;
    bool hasSourceRect = false;                    ///< states that the whole picture is used
    std::optional<COgDMLRelativeRect> fillRect{};  ///< where in the shape the picture is stretched to
    bool tile = false;                             ///< in spreadsheets only
};

/// The first of pattern, gradient, picture and colour that is set. With none of them it is "no fill".
struct COgDMLFill {
    std::string patternPreset{};
    std::optional<COgDMLGradient> gradient{};
    std::optional<COgDMLBlip> blip{};
    std::optional<BgrColor> foreground{};
    std::optional<BgrColor> background{};
    std::optional<int> alpha{};
};

struct COgDMLLineEnd {
    std::string type{};
    std::string width{};
    std::string length{};
};

/// An outline. Without a compound type and a dash preset it is invisible.
struct COgDMLLine {
    std::string elementName{};  ///< "a:ln" when empty
    std::optional<BgrColor> color{};
    std::optional<Emu> width = 0;
    std::string cap{};  ///< written only together with an element name
    std::string compound{};
    std::string dashPreset{};
    std::optional<COgDMLLineEnd> headEnd{};
    std::optional<COgDMLLineEnd> tailEnd{};
};

struct COgDMLOuterShadow {
    std::optional<Emu> blurRadius{};
    std::optional<Emu> distance{};
    std::optional<int> direction{};
    std::optional<bool> rotateWithShape{};
    std::string alignment{};
    BgrColor color = 0;
    std::optional<int> alpha{};
};

struct COgDMLEffectList {
    std::optional<COgDMLOuterShadow> outerShadow{};
};

}  // namespace lumvex
