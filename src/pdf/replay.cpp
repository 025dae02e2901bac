/*
 * Plays a recorded display list back to a device, leaving out what would not show. Both forms of
 * `fz_run_marked_display_list` end in one loop, which asks `Replay::step` for the next place until
 * the nodes run out or the job is stopped. A step either jumps over a node, with all it encloses,
 * or sends it through `dispatch`. `drawNodeAlone` goes to `dispatch` directly, so neither marks,
 * mode nor scissor hold a node back there.
 */
#include "pdf/replay.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/job_state.h"
#include "pdf/device.h"

namespace lumvex {
namespace {

using enum NodeCommand;
using Node = fz_display_node;

/// Makes the node's device call. Returns true for a tile that the device has cached, whose content it does not need.
/// Errors leave by `longjmp`.
bool dispatch(fz_context* context, const Node* source, fz_device* device, fz_matrix topCtm) {
    // A `longjmp` runs no destructors, so the locals here must stay plain values and borrowed
    // pointers.
    const Node& node = *source;
    const fz_matrix ctm = fz_concat(node.ctm, topCtm);
    // The box is already in the list's space, so only `topCtm` applies to it, whereas shapes need
    // the node's own matrix first.
    const fz_rect rect = fz_transform_rect(node.rect, topCtm);
    const fz_path* path = node.path.get();
    const fz_text* text = node.text.get();
    const fz_stroke_state* stroke = node.stroke.get();
    fz_image* image = node.image.get();
    fz_colorspace* space = node.colorspace.get();
    const float* color = node.color.empty() ? nullptr : node.color.data();
    const float alpha = node.alpha;
    const fz_color_params params = node.colorParams;

    switch (node.cmd) {
        case FillPath: fz_fill_path(context, device, path, node.evenOdd, ctm, space, color, alpha, params); break;
        case StrokePath: fz_stroke_path(context, device, path, stroke, ctm, space, color, alpha, params); break;
        case ClipPath: fz_clip_path(context, device, path, node.evenOdd, ctm, rect); break;
        case ClipStrokePath: fz_clip_stroke_path(context, device, path, stroke, ctm, rect); break;
        case FillText: fz_fill_text(context, device, text, ctm, space, color, alpha, params); break;
        case StrokeText: fz_stroke_text(context, device, text, stroke, ctm, space, color, alpha, params); break;
        case ClipText: fz_clip_text(context, device, text, ctm, rect); break;
        case ClipStrokeText: fz_clip_stroke_text(context, device, text, stroke, ctm, rect); break;
        case IgnoreText: fz_ignore_text(context, device, text, ctm); break;
        case FillShade: fz_fill_shade(context, device, node.shade.get(), ctm, alpha, params); break;
        case FillImage: fz_fill_image(context, device, image, ctm, alpha, params); break;
        case FillImageMask: fz_fill_image_mask(context, device, image, ctm, space, color, alpha, params); break;
        case ClipImageMask: fz_clip_image_mask(context, device, image, ctm, rect); break;
        case PopClip: fz_pop_clip(context, device); break;
        case BeginMask: fz_begin_mask(context, device, rect, node.luminosity, space, color, params); break;
        case EndMask: fz_end_mask(context, device); break;
        case BeginGroup:
            fz_begin_group(context, device, rect, space, node.isolated, node.knockout, node.blendMode, alpha);
            break;
        case EndGroup: fz_end_group(context, device); break;
        case BeginTile:
            // The tile's box and view go out untransformed, because the device gets `ctm` along
            // with them.
            return fz_begin_tile_id(context, device, node.rect, node.tile.view, node.tile.step.x, node.tile.step.y, ctm,
                                    node.tile.id) != 0;
        case EndTile: fz_end_tile(context, device); break;
    }
    return false;
}

bool endsSomething(const Node& node) {
    return node.cmd == PopClip || node.cmd == EndMask || node.cmd == EndGroup || node.cmd == EndTile;
}

thread_local std::size_t stepsTaken = 0;

/// Walks the nodes numbered in `seqs`, in ascending order. The others are painting nodes outside every tile that lie
/// wholly beyond the scissor, which a replay would pass over one by one without a trace.
class Replay {
public:
    // The list, the numbers and the device are only referred to, and must outlive this object. The
    // scissor is taken back through the inverse of `topCtm` once, so that node boxes can be
    // compared with it as they are.
    Replay(fz_context* context, const fz_marked_display_list& list, std::span<const int> seqs, fz_device& device,
           const fz_matrix& topCtm, const fz_irect& scissor, ReplayMode mode)
        : context_(context),
          nodes_(list.nodes),
          seqs_(seqs),
          device_(device),
          topCtm_(topCtm),
          scissor_(fz_transform_rect(fz_rect_from_irect(scissor), fz_invert_matrix(topCtm))),
          mode_(mode) {}

    bool isDone(size_t at) const { return at >= seqs_.size(); }
    int seqAt(size_t at) const { return seqs_[at]; }

    /// Sends or passes over the node at `at` of `seqs`, and returns the place to go on with.
    size_t step(size_t at) {
        ++stepsTaken;
        const Node& node = nodes_[seqs_[at]];
        // A skipped opener takes its closer with it, so the device never gets one without the
        // other. A clip at 10 that closes at 20 goes on at the first listed node from 21. A
        // `closedAt` of 0 means that the node opens nothing; no closer can have that number, since
        // it follows its opener.
        if (isCulled(node) || enclosesNothing(node, at))
            return node.closedAt ? placeOf(node.closedAt + 1) : at + 1;

        tileDepth_ += (node.cmd == BeginTile) - (node.cmd == EndTile);
        const bool tileIsCached = isWanted(node) && send(node);
        // For a cached tile the walk goes on at the closer itself, not behind it: the device still
        // needs its `EndTile`, and `tileDepth_` must come down again.
        return tileIsCached && node.closedAt ? placeOf(node.closedAt) : at + 1;
    }

private:
    /// The place in `seqs` of the first node at or after `seq`.
    size_t placeOf(int seq) const { return std::ranges::lower_bound(seqs_, seq) - seqs_.begin(); }

    // Nodes marked as anything but background are held back, except within a definition, where
    // they are still needed to build what is being defined.
    bool isWanted(const Node& node) const {
        if (node.mark != CNodeUse::Background && !node.inDefinition)
            return false;
        switch (mode_) {
            case ReplayMode::Everything: return true;
            case ReplayMode::TextOnly: return node.paintsText();
            case ReplayMode::WithoutText: return !node.paintsText() || node.glyphsWithoutText;
        }
        return false;
    }

    /// The boxes of a tile and of its content are not where they show.
    bool isCulled(const Node& node) const {
        if (tileDepth_ > 0 || node.cmd == BeginTile || endsSomething(node))
            return false;
        // A rectangle without width or height still counts as valid, so a hairline, or a box that
        // just touches the scissor, is sent.
        return !fz_is_valid_rect(fz_intersect_rect(node.rect, scissor_));
    }

    bool paintsOnPage(const Node& node) const {
        // An opener paints nothing by itself. A tile is the exception: the boxes of its content
        // cannot tell whether it shows, so it counts as painting.
        const bool paints = node.cmd == BeginTile || (!node.closedAt && !endsSomething(node));
        return paints && !node.inDefinition && isWanted(node) && !isCulled(node);
    }

    /// Clips, masks and groups cost the draw device a pixmap each, even when the analysis has taken all they held.
    /// A node left out of `seqs` paints nothing here, since it lies outside the scissor and every tile.
    bool enclosesNothing(const Node& node, size_t at) {
        // `paintsOnPage` turns down whatever lies in a definition, so an opener in there would
        // look empty.
        if (!node.closedAt || node.inDefinition || mode_ == ReplayMode::TextOnly)
            return false;
        // The place only ever moves forward, which keeps nested openers from scanning the same
        // nodes again. With an opener that closes at 9, a next painting node at 12 means that it
        // is empty, and one at 7 that it must be sent.
        nextPainting_ = std::max(nextPainting_, at);
        while (nextPainting_ < seqs_.size() && !paintsOnPage(nodes_[seqs_[nextPainting_]]))
            ++nextPainting_;
        return nextPainting_ == seqs_.size() || seqs_[nextPainting_] > node.closedAt;
    }

    bool send(const Node& node) {
        // The device keeps its default colour spaces between calls, so they are set only when they
        // differ from those of the last node sent.
        if (node.defaultColorspaces != defaultColorspaces_) {
            defaultColorspaces_ = node.defaultColorspaces;
            callPdf(context_, fz_set_default_colorspaces, &device_, defaultColorspaces_);
        }
        // `isWanted` lets a text node through in this mode only when it has such glyphs, so the
        // handle is not null here.
        if (mode_ == ReplayMode::WithoutText && node.paintsText()) {
            const float* color = node.color.empty() ? nullptr : node.color.data();
            fz_paint_text(context_, &device_, node.glyphsWithoutText.get(), node.stroke.get(),
                          fz_concat(node.ctm, topCtm_), node.colorspace.get(), color, node.alpha, node.colorParams);
            return false;
        }
        return callPdf(context_, dispatch, &node, &device_, topCtm_);
    }

    fz_context* context_;
    const std::deque<Node>& nodes_;
    std::span<const int> seqs_;
    fz_device& device_;
    fz_matrix topCtm_;
    fz_rect scissor_;  ///< in the list's space
    ReplayMode mode_;
    int tileDepth_ = 0;
    size_t nextPainting_ = 0;  ///< a place in `seqs_`
    fz_default_colorspaces* defaultColorspaces_ = nullptr;
};

void replay(fz_context* context, const fz_marked_display_list& list, std::span<const int> seqs, fz_device& device,
            const fz_matrix& topCtm, const fz_irect& scissor, fz_cookie* cookie, ReplayMode mode) {
    fz_cookie unwatched{};
    fz_cookie& status = cookie ? *cookie : unwatched;
    status.progress_max = list.nodes.size();

    Replay replay(context, list, seqs, device, topCtm, scissor, mode);
    // A stop is noticed between steps only, and returns like a finished run, with the openers sent
    // so far still open.
    for (size_t at = 0; !replay.isDone(at) && !status.abort && !isCancelled();) {
        at = replay.step(at);
        // Progress counts in node numbers, not in places, to match `progress_max`. In a list of
        // 100 nodes with `seqs` 5 and 60, it reads 60 after the first step and 100 after the
        // second.
        status.progress = replay.isDone(at) ? static_cast<int>(list.nodes.size()) : replay.seqAt(at);
    }
}

}  // namespace

void fz_run_marked_display_list(fz_context* context, const fz_marked_display_list& list, fz_device& device,
                                const fz_matrix& topCtm, const fz_irect& scissor, fz_cookie* cookie, ReplayMode mode) {
    std::vector<int> all(list.nodes.size());
    std::iota(all.begin(), all.end(), 0);
    replay(context, list, all, device, topCtm, scissor, cookie, mode);
}

// `seqs` must ascend, as places in it are found by binary search.
void fz_run_marked_display_list(fz_context* context, const fz_marked_display_list& list, std::span<const int> seqs,
                                fz_device& device, const fz_matrix& topCtm, const fz_irect& scissor, ReplayMode mode) {
    replay(context, list, seqs, device, topCtm, scissor, nullptr, mode);
}

// A box beyond the scissor is no ground for leaving these nodes out of `seqs`: openers and closers
// have to stay paired, and a definition can take effect elsewhere.
bool mayShowAnywhere(const fz_display_node& node) {
    return node.closedAt || endsSomething(node) || node.inDefinition;
}

std::size_t replayStepsForTest() {
    return stepsTaken;
}

void drawNodeAlone(fz_context* context, const fz_display_node& node, fz_device& device, const fz_matrix& topCtm) {
    if (node.defaultColorspaces)
        callPdf(context, fz_set_default_colorspaces, &device, node.defaultColorspaces);

    // Filling an image does not apply its mask, so the mask is set as a clip around it, under the
    // same matrix because both cover the same unit square. The pop below must match it.
    fz_image* mask = node.cmd == FillImage ? node.image->mask : nullptr;
    if (mask)
        callPdf(context, fz_clip_image_mask, &device, mask, fz_concat(node.ctm, topCtm), fz_infinite_rect);
    callPdf(context, dispatch, &node, &device, topCtm);
    if (mask)
        callPdf(context, fz_pop_clip, &device);
}

}  // namespace lumvex
