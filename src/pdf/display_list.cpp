/*
 * Records the calls that MuPDF makes while it runs a page as a flat list of nodes. The device's
 * slots lead to a Recorder, whose helpers build a node from the arguments, and append numbers it
 * and works out its visible box. An opening call also pushes a container, which gathers the union
 * of what is drawn until the closing call pops it. That call then shrinks the box of a clip and
 * hands the covered area to the container outside, so the calls must come properly nested.
 */
#include "pdf/display_list.h"

#include <stdexcept>

#include "base/job_state.h"
#include "pdf/device.h"
#include "pdf/document.h"
#include "pdf/glyph_text.h"

namespace lumvex {
namespace {

using enum NodeCommand;
using Node = fz_display_node;

/// Turns device calls into nodes, and shrinks the box of each clip to what is drawn inside it.
class Recorder : public DeviceState {
public:
    // The list is held by reference and must outlive the device.
    Recorder(fz_context* context, fz_marked_display_list& list) : context_(context), list_(list) {}

    void fillPath(const fz_path* path, int evenOdd, fz_matrix ctm, fz_colorspace* colorspace, const float* color,
                  float alpha, fz_color_params params) {
        Node node = pathNode(FillPath, path, nullptr, ctm);
        node.evenOdd = evenOdd;
        draw(painted(std::move(node), colorspace, color, alpha, params));
    }

    void strokePath(const fz_path* path, const fz_stroke_state* stroke, fz_matrix ctm, fz_colorspace* colorspace,
                    const float* color, float alpha, fz_color_params params) {
        draw(painted(pathNode(StrokePath, path, stroke, ctm), colorspace, color, alpha, params));
    }

    void clipPath(const fz_path* path, int evenOdd, fz_matrix ctm, fz_rect scissor) {
        Node node = pathNode(ClipPath, path, nullptr, ctm);
        node.evenOdd = evenOdd;
        openClip(std::move(node), scissor);
    }

    void clipStrokePath(const fz_path* path, const fz_stroke_state* stroke, fz_matrix ctm, fz_rect scissor) {
        openClip(pathNode(ClipStrokePath, path, stroke, ctm), scissor);
    }

    void fillText(const fz_text* text, fz_matrix ctm, fz_colorspace* colorspace, const float* color, float alpha,
                  fz_color_params params) {
        // Only text that is filled or stroked gets its glyphsWithoutText looked up; clipping and
        // ignored text go through textNode alone.
        draw(painted(shownTextNode(FillText, text, nullptr, ctm), colorspace, color, alpha, params));
    }

    void strokeText(const fz_text* text, const fz_stroke_state* stroke, fz_matrix ctm, fz_colorspace* colorspace,
                    const float* color, float alpha, fz_color_params params) {
        draw(painted(shownTextNode(StrokeText, text, stroke, ctm), colorspace, color, alpha, params));
    }

    void clipText(const fz_text* text, fz_matrix ctm, fz_rect scissor) {
        openClip(textNode(ClipText, text, nullptr, ctm), scissor);
    }

    void clipStrokeText(const fz_text* text, const fz_stroke_state* stroke, fz_matrix ctm, fz_rect scissor) {
        openClip(textNode(ClipStrokeText, text, stroke, ctm), scissor);
    }

    // Ignored text counts as content too, so a clip that holds nothing else still keeps the area
    // of that text.
    void ignoreText(const fz_text* text, fz_matrix ctm) { draw(textNode(IgnoreText, text, nullptr, ctm)); }

    void fillShade(fz_shade* shade, fz_matrix ctm, float alpha, fz_color_params params) {
        draw({.cmd = FillShade,
              .rect = callPdf(context_, fz_bound_shade, shade, ctm),
              .ctm = ctm,
              .shade = ShadeHandle::from(context_, fz_keep_shade, shade),
              .alpha = alpha,
              .colorParams = params});
    }

    void fillImage(fz_image* image, fz_matrix ctm, float alpha, fz_color_params params) {
        // No paint colour comes with an image, so rgba becomes black with the given alpha.
        draw(painted(imageNode(FillImage, image, ctm), nullptr, nullptr, alpha, params));
    }

    void fillImageMask(fz_image* image, fz_matrix ctm, fz_colorspace* colorspace, const float* color, float alpha,
                       fz_color_params params) {
        draw(painted(imageNode(FillImageMask, image, ctm), colorspace, color, alpha, params));
    }

    void clipImageMask(fz_image* image, fz_matrix ctm, fz_rect scissor) {
        openClip(imageNode(ClipImageMask, image, ctm), scissor);
    }

    // Ends a mask as well as a clip, since a mask stays on the stack after endMask.
    void popClip() { close(PopClip); }

    void beginMask(fz_rect area, int luminosity, fz_colorspace* colorspace, const float* backdrop,
                   fz_color_params params) {
        // The backdrop is stored where other nodes have their paint colour, with an alpha of 1.
        open(painted({.cmd = BeginMask, .rect = area, .luminosity = luminosity != 0}, colorspace, backdrop, 1, params));
        // Raised after the opening node is appended, so that node is not itself marked as part of
        // the definition unless an outer one encloses it.
        ++definitionDepth_;
    }

    /// The mask stays open as a clip until its `popClip`. Its definition paints nothing on the page itself, so only
    /// what the mask holds after it counts as its content.
    void endMask() {
        // Appended before the depth falls, so EndMask still counts as inside the definition,
        // whereas endTile lowers the depth first and EndTile lies outside.
        append({.cmd = EndMask});
        --definitionDepth_;
        if (!containers_.empty() && containers_.back().opener->cmd == BeginMask)
            containers_.back().content = fz_empty_rect;
    }

    void beginGroup(fz_rect area, fz_colorspace* colorspace, int isolated, int knockout, int blendMode, float alpha) {
        open({.cmd = BeginGroup,
              .rect = area,
              .colorspace = ColorspaceHandle::from(context_, fz_keep_colorspace, colorspace),
              .alpha = alpha,
              .isolated = isolated != 0,
              .knockout = knockout != 0,
              .blendMode = blendMode});
    }

    void endGroup() { close(EndGroup); }

    /// Returns 0: the tile is not cached here, so its content must follow.
    int beginTile(fz_rect area, fz_rect view, float xStep, float yStep, fz_matrix ctm, int id) {
        open({.cmd = BeginTile, .rect = area, .ctm = ctm, .tile = {view, {xStep, yStep}, id}});
        ++definitionDepth_;
        return 0;
    }

    void endTile() {
        --definitionDepth_;
        close(EndTile);
    }

    void setDefaultColorspaces(fz_default_colorspaces* defaults) {
        // The list keeps every set it is given, because append hands the nodes only a bare pointer
        // to the latest one.
        list_.defaultColorspaces.push_back(
            DefaultColorspacesHandle::from(context_, fz_keep_default_colorspaces, defaults));
    }

private:
    /// An open clip, mask, group or tile, and the union of what has been drawn in it.
    struct Container {
        // Points into the list, so nodes must keep their address while more are appended.
        Node* opener = nullptr;
        // Starts empty, so a clip in which nothing is drawn ends with an empty box.
        fz_rect content = fz_empty_rect;
    };

    Node pathNode(NodeCommand cmd, const fz_path* path, const fz_stroke_state* stroke, fz_matrix ctm) const {
        // The node takes its own references to the path and the stroke, since it is read after the
        // interpreter has let go of them. The other node helpers do the same with their objects.
        return {.cmd = cmd,
                .rect = boundPath(context_, *path, stroke, ctm),
                .ctm = ctm,
                .path = PathHandle::from(context_, fz_keep_path, path),
                .stroke = StrokeHandle::from(context_, fz_keep_stroke_state, stroke)};
    }

    Node textNode(NodeCommand cmd, const fz_text* text, const fz_stroke_state* stroke, fz_matrix ctm) const {
        return {.cmd = cmd,
                .rect = callPdf(context_, fz_bound_text, text, stroke, ctm),
                .ctm = ctm,
                .text = TextHandle::from(context_, fz_keep_text, text),
                .stroke = StrokeHandle::from(context_, fz_keep_stroke_state, stroke)};
    }

    Node shownTextNode(NodeCommand cmd, const fz_text* text, const fz_stroke_state* stroke, fz_matrix ctm) const {
        Node node = textNode(cmd, text, stroke, ctm);
        node.glyphsWithoutText = glyphsWithoutText(context_, *text);
        return node;
    }

    Node imageNode(NodeCommand cmd, fz_image* image, fz_matrix ctm) const {
        // An image fills the unit square of its own space. A matrix that scales by 200 and 100 and
        // moves to (50, 60) gives the box 50..250 by 60..160.
        return {.cmd = cmd,
                .rect = fz_transform_rect(fz_unit_rect, ctm),
                .ctm = ctm,
                .image = ImageHandle::from(context_, fz_keep_image, image)};
    }

    Node painted(Node node, fz_colorspace* colorspace, const float* color, float alpha, fz_color_params params) const {
        node.rgba = toRgba(context_, colorspace, color, alpha, params);
        node.colorspace = ColorspaceHandle::from(context_, fz_keep_colorspace, colorspace);
        // The unconverted components are kept beside rgba, as many as the colour space has: four
        // for a CMYK paint.
        if (colorspace && color)
            node.color.assign(color, color + fz_colorspace_n(context_, colorspace));
        node.alpha = alpha;
        node.colorParams = params;
        return node;
    }

    Node& append(Node node) {
        // Interpreting a page can take long, and MuPDF itself never looks at the request to stop.
        if (isCancelled())
            throw std::runtime_error("recording cancelled");
        // Taken before the node is added, so the number is also its index in the list, starting at
        // 0.
        node.seq = static_cast<int>(list_.nodes.size());
        // The innermost opener is enough, as its visible box is already cut by those around it.
        // With clips of 0..100 and 50..150 across, the inner one shows 50..100, and a path of
        // 80..200 inside it shows 80..100.
        node.visibleRect =
            containers_.empty() ? node.rect : fz_intersect_rect(node.rect, containers_.back().opener->visibleRect);
        // A depth and not a flag, since masks and tiles can nest and the end of an inner one must
        // not end the outer definition.
        node.inDefinition = definitionDepth_ > 0;
        if (!list_.defaultColorspaces.empty())
            node.defaultColorspaces = list_.defaultColorspaces.back().get();
        return list_.nodes.emplace_back(std::move(node));
    }

    void addContent(const fz_rect& rect) {
        if (!containers_.empty())
            containers_.back().content = fz_union_rect(containers_.back().content, rect);
    }

    // Adds the whole box of the node, not its visible part; close cuts the union to the opener's
    // box.
    void draw(Node node) { addContent(append(std::move(node)).rect); }

    // The node is appended before the container is pushed, so its visible box is measured against
    // the container outside and not against itself.
    void open(Node node) { containers_.push_back({.opener = &append(std::move(node))}); }

    void openClip(Node node, const fz_rect& scissor) {
        // Must happen before the append, which derives the visible box from this one and with it
        // the visible boxes of everything inside.
        node.rect = fz_intersect_rect(node.rect, scissor);
        open(std::move(node));
    }

    /// MuPDF has checked that the call matches the innermost container.
    void close(NodeCommand cmd) {
        // A copy, since the pop destroys the original. Popping first also makes the closing node
        // and its area belong to the container outside.
        const auto [opener, content] = containers_.back();
        containers_.pop_back();
        // A clip of 0..100 across with content of 20..150 shrinks to 20..100. Its visibleRect
        // stays as it was on opening. Groups and tiles keep their box, as does a clip inside a
        // mask or tile definition.
        if (cmd == PopClip && !opener->inDefinition)
            opener->rect = fz_intersect_rect(opener->rect, content);

        // A tile repeats, so its content says nothing about the area that it covers.
        const fz_rect covered = cmd == EndTile ? fz_infinite_rect : fz_intersect_rect(opener->rect, content);
        // Links the opener to its closing node by index, so a reader of the list can find the end
        // of the container directly.
        opener->closedAt = append({.cmd = cmd, .rect = covered}).seq;
        // Nested content reaches outer containers through this call. The infinite box of a tile
        // makes the content of an enclosing clip infinite, and that clip then keeps its full box.
        addContent(covered);
    }

    fz_context* context_;
    fz_marked_display_list& list_;
    std::vector<Container> containers_;
    int definitionDepth_ = 0;
};

}  // namespace

DeviceHandle fz_new_marked_list_device(fz_context* context, fz_marked_display_list& list) {
    // The device owns the recorder, and slots that are not set below stay empty, so MuPDF passes
    // over those calls.
    DeviceHandle device = fz_new_device(context, std::make_unique<Recorder>(context, list));
    device->fill_path = kSlot<&Recorder::fillPath>;
    device->stroke_path = kSlot<&Recorder::strokePath>;
    device->clip_path = kSlot<&Recorder::clipPath>;
    device->clip_stroke_path = kSlot<&Recorder::clipStrokePath>;
    device->fill_text = kSlot<&Recorder::fillText>;
    device->stroke_text = kSlot<&Recorder::strokeText>;
    device->clip_text = kSlot<&Recorder::clipText>;
    device->clip_stroke_text = kSlot<&Recorder::clipStrokeText>;
    device->ignore_text = kSlot<&Recorder::ignoreText>;
    device->fill_shade = kSlot<&Recorder::fillShade>;
    device->fill_image = kSlot<&Recorder::fillImage>;
    device->fill_image_mask = kSlot<&Recorder::fillImageMask>;
    device->clip_image_mask = kSlot<&Recorder::clipImageMask>;
    device->pop_clip = kSlot<&Recorder::popClip>;
    device->begin_mask = kSlot<&Recorder::beginMask>;
    device->end_mask = kSlot<&Recorder::endMask>;
    device->begin_group = kSlot<&Recorder::beginGroup>;
    device->end_group = kSlot<&Recorder::endGroup>;
    device->begin_tile = kSlot<&Recorder::beginTile>;
    device->end_tile = kSlot<&Recorder::endTile>;
    device->set_default_colorspaces = kSlot<&Recorder::setDefaultColorspaces>;
    return device;
}

fz_marked_display_list recordPage(const PageHandle& page) {
    fz_marked_display_list list;
    // The device is a temporary that goes at the end of this statement, and the recorder with its
    // reference to the list goes with it before the list is returned.
    runPage(page, *fz_new_marked_list_device(page.context(), list), fz_identity);
    return list;
}

}  // namespace lumvex
