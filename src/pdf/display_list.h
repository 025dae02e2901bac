#pragma once

#include <deque>
#include <vector>

#include "pdf/color.h"
#include "pdf/handles.h"
#include "pdf/path.h"

namespace lumvex {

/// The device call that a node stands for.
enum class NodeCommand {
    FillPath = 0,
    StrokePath,
    ClipPath,
    ClipStrokePath,
    FillText,
    StrokeText,
    ClipText,
    ClipStrokeText,
    IgnoreText,
    FillShade,
    FillImage,
    FillImageMask,
    ClipImageMask,
    PopClip,
    BeginMask,
    EndMask,
    BeginGroup,
    EndGroup,
    BeginTile,
    EndTile,
};

/// Which part of the page analysis has taken a node. Only fill-path, stroke-path and fill-image nodes are marked.
enum class CNodeUse {
    Background = 0,  ///< not taken, so a replay paints it
    Table = 1,       ///< a ruling line or the fill of a cell
    Underline = 2,
    Graphics = 4,
    Image = 5,
};

/// One recorded device call. The analysis writes `mark` and `filledBox` and reads the rest.
struct fz_display_node {
    NodeCommand cmd = NodeCommand::FillPath;
    int seq = 0;  ///< the node's index in its list
    CNodeUse mark = CNodeUse::Background;
    bool filledBox = false;  ///< table detection took this fill as a box that may shade a cell
    /// The node only helps to define a soft mask or a pattern's tile and does not show on the page where `rect` says.
    /// The analysis should pass it over; a replay ignores its mark.
    bool inDefinition = false;

    fz_rect rect = fz_empty_rect;         ///< the bounding box in the list's space, a stroke's width included
    fz_rect visibleRect = fz_empty_rect;  ///< the part of `rect` within the boxes of the clips around the node
    fz_matrix ctm = fz_identity;          ///< from the item's space to the list's
    RgbaColor rgba{};                     ///< the colour and opacity of the call

    // The item and the other arguments of the call, each set only where the command has it.
    PathHandle path{};
    TextHandle text{};
    /// Of a node that fills or strokes text: the glyphs that show no character, so that the text leaves them to the
    /// picture. Null when there are none.
    TextHandle glyphsWithoutText{};
    ShadeHandle shade{};
    ImageHandle image{};
    StrokeHandle stroke{};
    ColorspaceHandle colorspace{};
    std::vector<float> color{};
    float alpha = 1;
    fz_color_params colorParams{};
    fz_default_colorspaces* defaultColorspaces = nullptr;  ///< those in force at the call; the list owns them
    bool evenOdd = false;
    bool luminosity = false;
    bool isolated = false;
    bool knockout = false;
    int blendMode = FZ_BLEND_NORMAL;
    struct Tile {
        fz_rect view{};
        fz_point step{};
        int id = 0;
    } tile{};

    /// For a node that opens a clip, mask, group or tile: the `seq` of the node that closes it. Otherwise 0.
    int closedAt = 0;

    /// Whether the node fills or strokes a path.
    bool paintsPath() const { return cmd == NodeCommand::FillPath || cmd == NodeCommand::StrokePath; }
    /// Whether the node fills or strokes text.
    bool paintsText() const { return cmd == NodeCommand::FillText || cmd == NodeCommand::StrokeText; }

    float width() const { return rect.x1 - rect.x0; }
    float height() const { return rect.y1 - rect.y0; }

    /// The steps of the node's path, which `ctm` maps into the list's space. Empty for a node without a path.
    std::vector<PathItem> pathItems() const {
        return path ? flattenPath(path.context(), *path) : std::vector<PathItem>{};
    }
};

/// A page's device calls in drawing order. Nodes keep their addresses for as long as the list lives.
struct fz_marked_display_list {
    std::deque<fz_display_node> nodes{};
    std::vector<DefaultColorspacesHandle> defaultColorspaces{};

    /// Marks the nodes with these numbers.
    void mark(const auto& seqs, CNodeUse use) {
        for (const int seq : seqs)
            nodes[seq].mark = use;
    }
};

/// A device that appends one node to `list` for each call. A call fails once the job is cancelled. Throws `PdfError`.
DeviceHandle fz_new_marked_list_device(fz_context* context, fz_marked_display_list& list);

/// Interprets the page into a list whose space is that of `boundPage`. Throws `PdfError`, also when the job is
/// cancelled meanwhile.
fz_marked_display_list recordPage(const PageHandle& page);

}  // namespace lumvex
