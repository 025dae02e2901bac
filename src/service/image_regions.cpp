#include "service/image_regions.h"

#include <algorithm>
#include <vector>

#include "base/job_state.h"
#include "layout/rect_buckets.h"
#include "service/region_images.h"

namespace lumvex {
namespace {

constexpr double kBackgroundShare = 2.0 / 3;  // of the page's area
constexpr float kTinySidePoints = 5;

/// A region while it still grows.
struct Cluster {
    fz_rect box{};
    RegionKind kind = RegionKind::Graphics;
    std::vector<int> nodes{};  ///< none once it has been merged into another; in rising order in the end
};

bool touch(const fz_rect& a, const fz_rect& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

double areaOf(const fz_rect& box) {
    return (double{box.x1} - box.x0) * (double{box.y1} - box.y0);
}

bool takesPart(const fz_display_node& node, const RegionSearch& search) {
    if (node.inDefinition || node.mark == CNodeUse::Underline || (node.mark == CNodeUse::Table && search.hasText))
        return false;
    return node.cmd == NodeCommand::FillImage || (node.paintsPath() && !search.imagesOnly);
}

struct Extent {
    fz_rect area = fz_empty_rect;
    size_t count = 0;
};

/// Where the drawings and images of a page lie and how many they are, for buckets cut fine where they are.
Extent extentOf(const fz_marked_display_list& list, const RegionSearch& search) {
    Extent extent;
    for (const fz_display_node& node : list.nodes) {
        if (!takesPart(node, search))
            continue;
        ++extent.count;
        if (fz_is_valid_rect(node.visibleRect))
            extent.area = fz_union_rect(extent.area, node.visibleRect);
    }
    // Drawings far beyond the page would stretch the buckets over what nobody sees.
    extent.area = fz_intersect_rect(extent.area, search.page);
    if (fz_is_empty_rect(extent.area))
        extent.area = search.page;
    return extent;
}

/// The regions of a page as they grow, each in the place where it was found.
///
/// A drawing joins the first region that it touches, and a region then moves into the nearest earlier one that it
/// touches until none touches another. Which regions touch is looked up in buckets, so that a page of many small
/// drawings apart from each other costs about as many look-ups as it has drawings.
class Clusters {
public:
    explicit Clusters(const Extent& extent) : buckets_(extent.area, extent.count) {}

    void addImage(const fz_rect& box, int seq) { append({box, RegionKind::Image, {seq}}); }

    void addDrawing(const fz_rect& box, int seq) {
        int first = -1;
        buckets_.sift(box, [&](int id) {
            if ((first < 0 || id < first) && touch(clusters_[id].box, box))
                first = id;
            return true;
        });
        if (first < 0)
            return append({box, RegionKind::Graphics, {seq}});
        Cluster& cluster = clusters_[first];
        cluster.box = fz_union_rect(cluster.box, box);
        cluster.nodes.push_back(seq);
        buckets_.file(first, cluster.box);
    }

    /// Merges each region, from the last on, into the nearest earlier one that it touches. True when any was merged.
    bool mergeOnce() {
        bool merged = false;
        for (int later = static_cast<int>(clusters_.size()) - 1; later > 0 && !isCancelled(); --later) {
            if (clusters_[later].nodes.empty())
                continue;
            const int earlier = nearestEarlierTouching(later);
            if (earlier < 0)
                continue;
            absorb(clusters_[earlier], clusters_[later]);
            buckets_.file(earlier, clusters_[earlier].box);
            merged = true;
        }
        return merged;
    }

    /// The regions that are left, in the order in which they were found.
    std::vector<Cluster> take() && {
        std::erase_if(clusters_, [](const Cluster& cluster) { return cluster.nodes.empty(); });
        for (Cluster& cluster : clusters_)
            std::ranges::sort(cluster.nodes);
        return std::move(clusters_);
    }

private:
    void append(Cluster cluster) {
        clusters_.push_back(std::move(cluster));
        buckets_.file(static_cast<int>(clusters_.size()) - 1, clusters_.back().box);
    }

    int nearestEarlierTouching(int later) {
        const fz_rect& box = clusters_[later].box;
        int nearest = -1;
        buckets_.sift(box, [&](int id) {
            if (clusters_[id].nodes.empty())
                return false;
            if (id < later && id > nearest && touch(clusters_[id].box, box))
                nearest = id;
            return true;
        });
        return nearest;
    }

    /// The order of the nodes does not matter until the end, so the shorter list is the one that moves.
    static void absorb(Cluster& earlier, Cluster& later) {
        earlier.box = fz_union_rect(earlier.box, later.box);
        if (later.nodes.size() > earlier.nodes.size())
            std::swap(earlier.nodes, later.nodes);
        earlier.nodes.insert(earlier.nodes.end(), later.nodes.begin(), later.nodes.end());
        later.nodes = {};
    }

    std::vector<Cluster> clusters_;
    RectBuckets buckets_;
};

std::vector<Cluster> gatherClusters(fz_marked_display_list& list, const RegionSearch& search) {
    Clusters clusters(extentOf(list, search));
    for (fz_display_node& node : list.nodes) {
        if (isCancelled())
            break;
        if (!takesPart(node, search))
            continue;
        if (node.cmd == NodeCommand::FillImage) {
            node.mark = CNodeUse::Image;
            clusters.addImage(search.imagesOnly ? node.rect : node.visibleRect, node.seq);
        } else if (!fz_is_valid_rect(node.visibleRect) ||
                   areaOf(node.visibleRect) >= kBackgroundShare * areaOf(search.page)) {
            // Table detection marks every path, and a marked node outside the regions would show nowhere.
            node.mark = CNodeUse::Background;
        } else {
            node.mark = CNodeUse::Graphics;
            clusters.addDrawing(node.visibleRect, node.seq);
        }
    }
    for (bool merged = !search.imagesOnly; merged && !isCancelled();)
        merged = clusters.mergeOnce();
    return std::move(clusters).take();
}

bool isTiny(const fz_rect& box) {
    return !(box.x1 - box.x0 > kTinySidePoints && box.y1 - box.y0 > kTinySidePoints);
}

/// A fill and the outline that was drawn right after it.
bool isOutlinedBox(const std::vector<int>& nodes, const fz_marked_display_list& list) {
    return nodes.size() == 2 && nodes[1] == nodes[0] + 1 && list.nodes[nodes[0]].cmd == NodeCommand::FillPath &&
           list.nodes[nodes[1]].cmd == NodeCommand::StrokePath;
}

}  // namespace

QList<ImageRegion> collectImageRegions(fz_marked_display_list& list, const RegionSearch& search) {
    const std::vector<Cluster> clusters = gatherClusters(list, search);
    QList<ImageRegion> regions;
    for (const Cluster& cluster : clusters) {
        const fz_rect box =
            isTooLargeToDraw(cluster.box, search.page) ? fz_intersect_rect(cluster.box, search.page) : cluster.box;
        if (search.imagesOnly ? !fz_is_valid_rect(box) : isTiny(box)) {
            list.mark(cluster.nodes, CNodeUse::Background);
            continue;
        }
        regions.append({.box = {box.x0, box.y0, box.x1, box.y1},
                        .kind = isOutlinedBox(cluster.nodes, list) ? RegionKind::Frame : cluster.kind,
                        .nodes = QList<int>(cluster.nodes.begin(), cluster.nodes.end())});
    }
    return regions;
}

void moveLinesIntoRegions(QList<TextLine>& lines, QList<ImageRegion>& regions) {
    for (ImageRegion& region : regions) {
        if (isCancelled())
            return;
        if (region.kind != RegionKind::Frame)
            continue;
        region.lines = takeLinesInRect(lines, region.pixelBox);
        offsetTextLines(region.lines, -region.pixelBox.left, -region.pixelBox.top);
        if (region.lines.isEmpty())
            region.kind = RegionKind::Graphics;
    }
}

}  // namespace lumvex
