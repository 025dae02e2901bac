#pragma once

#include <cstddef>
#include <span>

#include "pdf/display_list.h"

namespace lumvex {

/// Which of the unmarked nodes a replay sends.
enum class ReplayMode {
    Everything,
    TextOnly,     ///< only the nodes that fill or stroke text
    WithoutText,  ///< all the others, and the glyphs of text that show no character, painted as a picture
};

/// Sends the unmarked nodes that meet `scissor` to the device, under `topCtm`. A clip, mask or group in which nothing
/// is left to paint is left out with its end. The cookie may be null; a cancelled job stops the replay as an aborting
/// cookie does. An error of the device is thrown as `PdfError`.
void fz_run_marked_display_list(fz_context* context, const fz_marked_display_list& list, fz_device& device,
                                const fz_matrix& topCtm, const fz_irect& scissor, fz_cookie* cookie, ReplayMode mode);

/// The same replay over the nodes numbered in `seqs`, in ascending order, as if the others were not there. It draws
/// what the whole replay draws as long as what it leaves out is passed over by the whole one without a trace: nodes
/// that paint outside every tile and definition with a box that misses `scissor` under `topCtm`, and clips, masks and
/// groups in no definition that hold nothing else, from their opening node to their closing one. A node for which
/// `mayShowAnywhere` holds is never left out by itself.
void fz_run_marked_display_list(fz_context* context, const fz_marked_display_list& list, std::span<const int> seqs,
                                fz_device& device, const fz_matrix& topCtm, const fz_irect& scissor, ReplayMode mode);

/// Whether a replay may need the node wherever its box lies: it opens or closes a clip, mask, group or tile, or it
/// helps to define one.
bool mayShowAnywhere(const fz_display_node& node);

/// A seam for tests, which count the work of a replay: the nodes that replays have walked on this thread.
std::size_t replayStepsForTest();

/// Paints one path or image node by itself, whatever its mark and its clips. An image is drawn through its own mask.
void drawNodeAlone(fz_context* context, const fz_display_node& node, fz_device& device, const fz_matrix& topCtm);

}  // namespace lumvex
