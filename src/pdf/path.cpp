#include "pdf/path.h"

#include "pdf/error.h"

namespace lumvex {
namespace {

using Kind = PathItem::Kind;

template <Kind kind>
void addStep(fz_context* context, void* items, float x, float y) {
    guardCallback(context, [&] { static_cast<std::vector<PathItem>*>(items)->push_back({kind, {x, y}}); });
}

void addCurve(fz_context* context, void* items, float, float, float, float, float x, float y) {
    addStep<Kind::CurveTo>(context, items, x, y);
}

void addClose(fz_context* context, void* items) {
    addStep<Kind::ClosePath>(context, items, 0, 0);
}

}  // namespace

std::vector<PathItem> flattenPath(fz_context* context, const fz_path& path) {
    // MuPDF spells out rectangles and short curves for a walker that has only the four basic steps.
    fz_path_walker walker{};
    walker.moveto = addStep<Kind::MoveTo>;
    walker.lineto = addStep<Kind::LineTo>;
    walker.curveto = addCurve;
    walker.closepath = addClose;

    std::vector<PathItem> items;
    callPdf(context, fz_walk_path, &path, &walker, &items);
    return items;
}

int countPathElements(std::span<const PathItem> items) {
    int count = 0;
    for (const PathItem& item : items) {
        const int points = item.kind == Kind::ClosePath ? 0 : item.kind == Kind::CurveTo ? 3 : 1;
        count += 1 + 2 * points;
    }
    return count;
}

fz_rect boundPath(fz_context* context, const fz_path& path, const fz_stroke_state* stroke, const fz_matrix& ctm) {
    if (!stroke || stroke->linewidth <= 0 || countPathElements(flattenPath(context, path)) != kSegmentElements)
        return callPdf(context, fz_bound_path, &path, stroke, ctm);

    // MuPDF leaves room for the longest mitre. A lone segment has no join, and its box must show that it is thin.
    const float halfWidth = stroke->linewidth * fz_matrix_max_expansion(ctm) / 2;
    const fz_rect ends = callPdf(context, fz_bound_path, &path, nullptr, ctm);
    return {ends.x0 - halfWidth, ends.y0 - halfWidth, ends.x1 + halfWidth, ends.y1 + halfWidth};
}

}  // namespace lumvex
