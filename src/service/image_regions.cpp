#include "service/image_regions.h"

#include <algorithm>
#include <vector>

#include "base/job_state.h"
#include "service/region_images.h"

namespace lumvex {
namespace {

constexpr double kBackgroundShare = 2.0 / 3;  // of the page's area
constexpr float kTinySidePoints = 5;

/// A region while it still grows.
struct Cluster {
    fz_rect box{};
    RegionKind kind = RegionKind::Graphics;
    std::vector<int> nodes{};  ///< in rising order; none once it has been merged into another
};

bool touch(const fz_rect& a, const fz_rect& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

double areaOf(const fz_rect& box) {
    return (double{box.x1} - box.x0) * (double{box.y1} - box.y0);
}

void addDrawing(fz_display_node& node, const fz_rect& page, std::vector<Cluster>& clusters) {
    const fz_rect& box = node.visibleRect;
    if (!fz_is_valid_rect(box) || areaOf(box) >= kBackgroundShare * areaOf(page)) {
        // Table detection marks every path, and a marked node outside the regions would show nowhere.
        node.mark = CNodeUse::Background;
        return;
    }
    node.mark = CNodeUse::Graphics;
    const auto found = std::ranges::find_if(clusters, [&](const Cluster& other) { return touch(other.box, box); });
    Cluster& cluster = found != clusters.end() ? *found : clusters.emplace_back(Cluster{.box = box});
    cluster.box = fz_union_rect(cluster.box, box);
    cluster.nodes.push_back(node.seq);
}

std::vector<Cluster> gatherClusters(fz_marked_display_list& list, const RegionSearch& search) {
    std::vector<Cluster> clusters;
    for (fz_display_node& node : list.nodes) {
        if (isCancelled())
            break;
        if (node.inDefinition || node.mark == CNodeUse::Underline || (node.mark == CNodeUse::Table && search.hasText))
            continue;
        if (node.cmd == NodeCommand::FillImage) {
            node.mark = CNodeUse::Image;
            clusters.push_back({search.imagesOnly ? node.rect : node.visibleRect, RegionKind::Image, {node.seq}});
        } else if (node.paintsPath() && !search.imagesOnly) {
            addDrawing(node, search.page, clusters);
        }
    }
    return clusters;
}

/// Merges each cluster, from the last on, into the nearest earlier one that it touches. True when any was merged.
bool mergeImageRegions(std::vector<Cluster>& clusters) {
    for (auto later = clusters.rbegin(); later != clusters.rend() && !isCancelled(); ++later) {
        const auto earlier = std::find_if(later + 1, clusters.rend(),
                                          [&](const Cluster& other) { return touch(other.box, later->box); });
        if (earlier == clusters.rend())
            continue;
        std::vector<int>& nodes = earlier->nodes;
        const auto added = nodes.insert(nodes.end(), later->nodes.begin(), later->nodes.end());
        std::inplace_merge(nodes.begin(), added, nodes.end());
        earlier->box = fz_union_rect(earlier->box, later->box);
        later->nodes = {};
    }
    return std::erase_if(clusters, [](const Cluster& cluster) { return cluster.nodes.empty(); }) > 0;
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
    std::vector<Cluster> clusters = gatherClusters(list, search);
    for (bool merged = !search.imagesOnly; merged;)
        merged = mergeImageRegions(clusters);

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
