#include "service/region_images.h"

#include <QDir>
#include <algorithm>
#include <utility>
#include <vector>

#include "base/job_state.h"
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

/// A region's own nodes, and the borders and shading of the tables, which its picture covers where it lies over them.
QList<int> nodesShownWith(const fz_marked_display_list& list, const ImageRegion& region) {
    QList<int> shown = region.nodes;
    for (const fz_display_node& node : list.nodes) {
        if (node.mark == CNodeUse::Table)
            shown.append(node.seq);
    }
    return shown;
}

PixmapHandle drawRegion(fz_context* context, fz_marked_display_list& list, const ImageRegion& region, RegionLook look) {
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
        const LiftedMarks lifted(list, nodesShownWith(list, region));
        fz_run_marked_display_list(context, list, *device, toPixmap, fz_pixmap_bbox(context, pixmap.get()), nullptr,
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
    int number = 0;
    for (ImageRegion& region : regions) {
        if (isCancelled())
            raiseError("extractImageInPage stoped.");
        const PixmapHandle pixmap = drawRegion(context, list, region, look);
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
