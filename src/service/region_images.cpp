#include "service/region_images.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "base/job_state.h"
#include "layout/box_tree.h"
#include "pdf/pixmap.h"
#include "pdf/replay.h"
#include "pdf/split_device.h"
#include "service/image_formats.h"

namespace lumvex {
namespace {

constexpr float kRegionDpi = 150;
constexpr float kPictureSidePoints = 10;

fz_irect pixelsOf(const PointBox& box, float dpi) {
    const fz_rect points = {box.x0, box.y0, box.x1, box.y1};
    return fz_round_rect(fz_transform_rect(points, zoomTo(dpi)));
}

/// The name of a page's picture in the work folder; number 1 is its background.
QString workFileStem(int page, int number) {
    return QString::asprintf("bg%03d%05d", page, number);
}

QString fileNameOf(int page, int number, const RegionFiles& files) {
    const QString stem =
        files.name ? *files.name + QString::asprintf("-%04d(%d)", page, number) : workFileStem(page, number + 1);
    return stem + '.' + files.format;
}

/// Gives nodes back to the background for as long as it lives.
class LiftedMarks {
public:
    LiftedMarks(fz_marked_display_list& list, const QList<int>& seqs) {
        for (const int seq : seqs)
            lifted_.emplace_back(&list.nodes[seq], list.nodes[seq].mark);
        list.mark(seqs, CNodeUse::Background);
    }
    LiftedMarks(const LiftedMarks&) = delete;
    LiftedMarks& operator=(const LiftedMarks&) = delete;
    ~LiftedMarks() {
        for (const auto& [node, mark] : lifted_)
            node->mark = mark;
    }

private:
    std::vector<std::pair<fz_display_node*, CNodeUse>> lifted_;
};

/// The whole box around `rect` in the list's units, or none where its edges are out of order or too far to count.
std::optional<PixelBox> boxAround(const fz_rect& rect) {
    constexpr float kFar = 1e7f;
    const bool isOrdinary = rect.x0 <= rect.x1 && rect.y0 <= rect.y1 && rect.x0 >= -kFar && rect.y0 >= -kFar &&
                            rect.x1 <= kFar && rect.y1 <= kFar;
    if (!isOrdinary)
        return std::nullopt;
    return PixelBox{static_cast<int>(std::floor(rect.x0)), static_cast<int>(std::floor(rect.y0)),
                    static_cast<int>(std::ceil(rect.x1)), static_cast<int>(std::ceil(rect.y1))};
}

/// The nodes of a page sorted once for the pictures of its regions, so that each picture walks only the nodes that can
/// paint into it and the clips, masks and groups around those, besides the nodes that any picture may need.
class NodesByPlace {
public:
    explicit NodesByPlace(const fz_marked_display_list& list)
        : opener_(list.nodes.size(), kNone), tree_(sortedBoxes(list)), seen_(list.nodes.size(), 0) {}

    /// The seqs of the nodes that a replay within `scissor`, in the list's space, may need, ascending.
    std::vector<int> within(const fz_rect& scissor) {
        const std::optional<PixelBox> box = boxAround(scissor);
        if (!box)
            return all_;
        ++search_;
        std::vector<int> found;
        for (const int id : tree_.meeting(*box)) {
            found.push_back(placed_[id]);
            // The clips, masks and groups around a node that may paint, each once, and the definition of a mask.
            for (int seq = opener_[placed_[id]]; seq != kNone && !isEverywhere_[seq] && seen_[seq] != search_;
                 seq = opener_[seq]) {
                seen_[seq] = search_;
                found.push_back(seq);
                for (int inMask = seq + 1; inMask <= maskEnd_[seq]; ++inMask)
                    found.push_back(inMask);
                found.push_back(closer_[seq]);
            }
        }
        std::ranges::sort(found);
        std::vector<int> seqs;
        seqs.reserve(everywhere_.size() + found.size());
        std::ranges::merge(everywhere_, found, std::back_inserter(seqs));
        return seqs;
    }

    /// The nodes that the tables have taken, whose borders and shading a picture shows where it covers them.
    const std::vector<int>& tables() const { return tables_; }

private:
    static constexpr int kNone = -1;

    /// Sorts the nodes, and returns the boxes of the painting ones that a picture takes by where they lie.
    std::vector<PixelBox> sortedBoxes(const fz_marked_display_list& list) {
        closer_.assign(list.nodes.size(), kNone);
        maskEnd_.assign(list.nodes.size(), kNone);
        std::vector<bool>& isEverywhere = isEverywhere_;
        isEverywhere.assign(list.nodes.size(), false);
        std::vector<PixelBox> boxes;
        std::vector<int> open;
        int mask = kNone;  // the mask on the page whose definition the walk is in
        for (const fz_display_node& node : list.nodes) {
            all_.push_back(node.seq);
            if (node.mark == CNodeUse::Table)
                tables_.push_back(node.seq);
            opener_[node.seq] = open.empty() ? kNone : open.back();
            const bool closes = !open.empty() && closer_[open.back()] == node.seq;
            if (closes)
                open.pop_back();
            if (node.closedAt) {
                open.push_back(node.seq);
                closer_[node.seq] = node.closedAt;
            }

            // A mask's definition shows only through what the mask holds after it, so it goes where the mask goes.
            if (mask != kNone) {
                const bool endsDefinition = node.cmd == NodeCommand::EndMask && opener_[node.seq] == mask;
                const bool endsMask = closes && opener_[node.seq] == mask;
                if (!endsDefinition && !endsMask)
                    continue;
                maskEnd_[mask] = endsDefinition ? node.seq : node.seq - 1;
                // Were a mask to close before its definition ended, all it held would count as its definition, which
                // every picture then takes.
                if (endsMask)
                    isEverywhere[mask] = true;
                mask = kNone;
                if (endsDefinition)
                    continue;
            }
            const std::optional<PixelBox> box = node.inDefinition ? std::nullopt : boxAround(node.rect);
            if (node.closedAt) {
                // A clip, mask or group on the page is left out where nothing in it may paint, whatever its box
                // says, but what a tile paints lies in its definition.
                isEverywhere[node.seq] = node.cmd == NodeCommand::BeginTile;
                if (node.cmd == NodeCommand::BeginMask && !node.inDefinition)
                    mask = node.seq;
            } else if (mayShowAnywhere(node)) {
                isEverywhere[node.seq] = !closes;
            } else if (box) {
                placed_.push_back(node.seq);
                boxes.push_back(*box);
            } else {
                isEverywhere[node.seq] = true;
            }
        }
        // What any picture may need, with the clips and groups around it, and the definition of a mask among them.
        for (const fz_display_node& node : list.nodes) {
            if (!isEverywhere[node.seq])
                continue;
            for (int seq = opener_[node.seq]; seq != kNone && !isEverywhere[seq]; seq = opener_[seq])
                isEverywhere[seq] = true;
        }
        for (const fz_display_node& node : list.nodes) {
            const int opener = opener_[node.seq];
            const bool closes = opener != kNone && closer_[opener] == node.seq;
            if (closes ? isEverywhere[opener] : isEverywhere[node.seq])
                everywhere_.push_back(node.seq);
            if (isEverywhere[node.seq]) {
                for (int inMask = node.seq + 1; inMask <= maskEnd_[node.seq]; ++inMask)
                    everywhere_.push_back(inMask);
            }
        }
        return boxes;
    }

    std::vector<int> all_;
    std::vector<int> tables_;
    std::vector<int> everywhere_;     ///< ascending
    std::vector<int> placed_;         ///< the seq of each box of the tree
    std::vector<int> opener_;         ///< of each node, the seq of the innermost clip, group, mask or tile around it
    std::vector<int> closer_;         ///< of each opening node, the seq of the node that closes it
    std::vector<int> maskEnd_;        ///< of each mask on the page, the seq of the end of its definition
    std::vector<bool> isEverywhere_;  ///< of each node and each clip or group, whether every picture takes it
    BoxTree tree_;
    std::vector<int> seen_;  ///< of each opening node, the last search that took it
    int search_ = 0;
};

/// A region's own nodes, and the borders and shading of the tables, which its picture covers where it lies over them.
QList<int> nodesShownWith(const NodesByPlace& nodes, const ImageRegion& region) {
    QList<int> shown = region.nodes;
    shown.append(QList<int>(nodes.tables().begin(), nodes.tables().end()));
    return shown;
}

PixmapHandle drawRegion(fz_context* context, fz_marked_display_list& list, NodesByPlace& nodes,
                        const ImageRegion& region, RegionLook look) {
    const float dpi = fittingDpi({region.box.x0, region.box.y0, region.box.x1, region.box.y1}, kRegionDpi);
    const fz_irect pixels = pixelsOf(region.box, dpi);
    PixmapHandle pixmap =
        newWhitePixmap(context, {0, 0, std::max(pixels.x1 - pixels.x0, 1), std::max(pixels.y1 - pixels.y0, 1)});

    const DeviceHandle device = fz_new_split_device(context, nullptr, nullptr, *pixmap);
    const fz_matrix toPixmap = fz_concat(fz_translate(-region.box.x0, -region.box.y0), zoomTo(dpi));
    if (look == RegionLook::Alone) {
        for (const int seq : region.nodes) {
            // The region is still saved with what it shows, and the next one stops the page.
            if (isCancelled())
                break;
            drawNodeAlone(context, list.nodes[seq], *device, toPixmap);
        }
    } else {
        const fz_irect scissor = fz_pixmap_bbox(context, pixmap.get());
        // The replay culls by this same box; the search only has to find every node it keeps.
        const fz_rect seen = fz_transform_rect(fz_rect_from_irect(scissor), fz_invert_matrix(toPixmap));
        const LiftedMarks lifted(list, nodesShownWith(nodes, region));
        fz_run_marked_display_list(context, list, nodes.within(seen), *device, toPixmap, scissor,
                                   ReplayMode::WithoutText);
    }
    callPdf(context, fz_close_device, device.get());
    return pixmap;
}

}  // namespace

QString backgroundFileName(int page) {
    return workFileStem(page, 1) + ".jpg";
}

bool isTooLargeToDraw(const fz_rect& region, const fz_rect& page) {
    // Within this bound a region takes about as much memory as its page does at 300 dpi.
    constexpr float kMaxPageSides = 2;
    const float longest = kMaxPageSides * std::max(page.x1 - page.x0, page.y1 - page.y0);
    return !(region.x1 - region.x0 <= longest && region.y1 - region.y0 <= longest);
}

void extractImageInPage(fz_context* context, fz_marked_display_list& list, QList<ImageRegion>& regions, float dpi,
                        int page, const RegionFiles& files, RegionLook look) {
    NodesByPlace nodes(list);
    int number = 0;
    for (ImageRegion& region : regions) {
        if (isCancelled())
            raiseError("extractImageInPage stoped.");
        const PixmapHandle pixmap = drawRegion(context, list, nodes, region, look);
        region.imageFile = fileNameOf(page, ++number, files);
        region.imagePath = QDir(files.folder).filePath(region.imageFile);
        writePixmap(context, *pixmap, region.imagePath, files.format);

        const fz_irect pixels = pixelsOf(region.box, dpi);
        region.pixelBox = {pixels.x0, pixels.y0, pixels.x1, pixels.y1};
        region.imageWidth = pixmap->w;
        region.imageHeight = pixmap->h;
        region.isPicture = region.kind != RegionKind::Frame && region.box.width() > kPictureSidePoints &&
                           region.box.height() > kPictureSidePoints;
    }
}

}  // namespace lumvex
