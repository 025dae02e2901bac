/*
 * Writes the placement and the outline of a shape as DrawingML. The outline comes from a preset
 * name with adjust values, from prepared elements, from a built-in arc or from a list of paths;
 * the last two share addCommands, which turns drawing commands into elements. The schema fixes the
 * sequence of the children, so the order of the calls matters.
 */
#include "ooxml/dml_geometry.h"

#include <algorithm>
#include <utility>

#include "ooxml/dml_shape.h"

namespace lumvex {
namespace {

using Command = COgDMLPathChildItem::Command;

// Replaces an adjust of 0 for "roundRect", so 0 gives the usual corner and not a square one.
constexpr int kUsualCorner = 16667;

constexpr std::pair<const char*, const char*> kDefaultGuides[] = {
    {"G0", "+- 0 0 0"},         {"G1", "+- 21600 0 0"}, {"G2", "+- 21600 0 0"},
    {"T0", "*/ 0 w 21600"},     {"T1", "*/ 0 h 21600"}, {"T2", "*/ 21600 w 21600"},
    {"T3", "*/ 21600 h 21600"}, {"T4", "*/ 0 w 21600"}, {"T5", "*/ 21600 h 21600"},
};

// `presetGeometry` must be set. A name not handled here yields no guides, which leaves the preset
// its own defaults.
std::vector<std::pair<const char*, int>> adjustValues(const COgDMLShapeProperties& properties) {
    const auto& [name, adjust] = *properties.presetGeometry;
    if (name == "upDownArrow" || name == "leftRightArrow")
        return {{"adj1", 50000}, {"adj2", 20000}};
    if (name == "roundRect")
        return {{"adj", adjust != 0 ? adjust : kUsualCorner}};
    if (name == "downArrowCallout") {
        const bool turned =
            properties.rotation == kQuarterTurn && properties.flipHorizontal && !properties.flipVertical;
        return {{"adj1", 25000}, {"adj2", 25000}, {"adj3", turned ? 24838 : 17026}, {"adj4", 80773}};
    }
    return {};
}

const char* elementName(Command command) {
    switch (command) {
        case Command::LineTo: return "a:lnTo";
        case Command::CubicBezierTo: return "a:cubicBezTo";
        case Command::MoveTo: return "a:moveTo";
        case Command::Close: break;
    }
    return "a:close";
}

// Points are written in the given order: one for a move or a line, three for a cubic curve, of
// which the last is its end, and none for a close.
void addCommands(COgXmlElement& path, const std::vector<COgDMLPathChildItem>& commands) {
    for (const auto& [command, points] : commands) {
        COgXmlElement& element = path.add(elementName(command));
        for (const auto& [x, y] : points)
            element.add("a:pt", {{"x", x}, {"y", y}});
    }
}

void addConnectionSites(COgXmlElement& geometry, std::initializer_list<COgDMLConnectionSite> sites) {
    COgXmlElement& list = geometry.add("a:cxnLst");
    for (const auto& [angle, x, y] : sites)
        list.add("a:cxn", {{"ang", angle}}).add("a:pos", {{"x", x}, {"y", y}});
}

void addTextRect(COgXmlElement& geometry) {
    geometry.add("a:rect", {{"l", "l"}, {"t", "t"}, {"r", "r"}, {"b", "b"}});
}

/// The arc as a stroke, and the sector under it as a fill.
void addDefaultPaths(COgXmlElement& list) {
    // Each call adds a separate path with the same arc; `without` switches off either its fill or
    // its stroke.
    const auto addArc = [&list](XmlAttribute without) -> COgXmlElement& {
        COgXmlElement& path =
            list.add("a:path", {{"w", kPathSpace}, {"h", kPathSpace}, without, {"extrusionOk", false}});
        // Runs from the top left to the bottom right corner of the path space.
        addCommands(path, {{Command::MoveTo, {{-1, 0}}},
                           {Command::CubicBezierTo, {{11929, 0}, {kPathSpace, 9670}, {kPathSpace, kPathSpace}}}});
        return path;
    };
    addArc({"fill", "none"});
    // From the arc's end the line goes to the bottom left corner, and closing leads back up to the
    // start, which encloses the sector.
    addCommands(addArc({"stroke", false}), {{Command::LineTo, {{0, kPathSpace}}}, {Command::Close}});
}

void addDefaultGeometry(COgXmlElement& geometry) {
    geometry.add("a:avLst");
    COgXmlElement& guides = geometry.add("a:gdLst");
    for (const auto& [name, formula] : kDefaultGuides)
        guides.add("a:gd", {{"name", name}, {"fmla", formula}});
    geometry.add("a:ahLst");
    // The guides put the sites at (0, 0), (w, h) and (0, h): the two ends of the arc and the
    // corner of the sector.
    addConnectionSites(geometry, {{0, "T0", "T1"}, {0, "T2", "T3"}, {0, "T4", "T5"}});
    addTextRect(geometry);
    addDefaultPaths(geometry.add("a:pathLst"));
}

// Readers take no more than 32 bits, and a damaged page can put its text anywhere.
void addPoint(COgXmlElement& parent, std::string_view name, const std::optional<EmuPoint>& point) {
    if (point)
        parent.addEmpty(name, {{"x", saturateToInt(point->x)}, {"y", saturateToInt(point->y)}});
}

void addSize(COgXmlElement& parent, std::string_view name, const std::optional<EmuSize>& size) {
    if (size) {
        // An extent must not be negative, so a width of -5 is written as 0.
        parent.addEmpty(name,
                        {{"cx", std::max(saturateToInt(size->cx), 0)}, {"cy", std::max(saturateToInt(size->cy), 0)}});
    }
}

}  // namespace

void writeTransform(COgXmlElement& parent, const COgDMLShapeProperties& properties, bool isGroup,
                    std::string_view name) {
    COgXmlElement& transform = parent.add(name, {{"rot", properties.rotation},
                                                 {"flipH", onlyIf(properties.flipHorizontal)},
                                                 {"flipV", onlyIf(properties.flipVertical)}});
    addPoint(transform, "a:off", properties.offset);
    addSize(transform, "a:ext", properties.extent);
    // The child bounds define the coordinate space of the children, which readers map onto the
    // group's own bounds.
    if (isGroup) {
        addPoint(transform, "a:chOff", properties.childOffset);
        addSize(transform, "a:chExt", properties.childExtent);
    }
}

void writePresetGeometry(COgXmlElement& parent, const COgDMLShapeProperties& properties) {
    const std::string& preset = properties.presetGeometry->name;
    // An empty name is written as "rect" and gets no adjust values; the list element is written
    // even when it stays empty.
    COgXmlElement& list = parent.add("a:prstGeom", {{"prst", preset.empty() ? "rect" : preset}}).add("a:avLst");
    for (const auto& [name, value] : adjustValues(properties))
        list.add("a:gd", {{"name", name}, {"fmla", "val " + std::to_string(value)}});
}

void writeCustomGeometry(COgXmlElement& parent, const COgDMLCustomGeometry& geometry) {
    COgXmlElement& element = parent.add("a:custGeom");
    if (geometry.isDefaultGeometry) {
        addDefaultGeometry(element);
        return;
    }
    // Listed in schema order, with the text rectangle and the paths to follow; a null entry is
    // left out.
    for (COgXmlElement* prepared : {geometry.avLst, geometry.gdLst, geometry.ahLst, geometry.cxnLst}) {
        if (prepared)
            element.appendChild(*prepared);
    }
    if (geometry.hasTextRect)
        addTextRect(element);
    // The schema requires a path list, so an empty one is written where none was prepared.
    if (geometry.pathLst)
        element.appendChild(*geometry.pathLst);
    else
        element.add("a:pathLst");
}

void writePathGeometry(COgXmlElement& parent, const std::vector<COgDMLShapePath>& paths) {
    COgXmlElement& list = parent.add("a:custGeom").add("a:pathLst");
    // Width and height set the path's own coordinate space, which is scaled to the shape, so the
    // points need not be in EMU.
    for (const auto& [width, height, commands] : paths)
        addCommands(list.add("a:path", {{"w", width}, {"h", height}}), commands);
}

}  // namespace lumvex
