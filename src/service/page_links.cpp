#include "service/page_links.h"

#include "base/job_state.h"
#include "base/link_targets.h"

namespace lumvex {
namespace {

bool hasCornerIn(const PixelBox& box, const PixelBox& area) {
    const auto across = [&](int x) { return x >= area.left && x <= area.right; };
    const auto down = [&](int y) { return y >= area.top && y <= area.bottom; };
    return (across(box.left) || across(box.right)) && (down(box.top) || down(box.bottom));
}

}  // namespace

QList<WebLink> loadWebLinks(const PageHandle& page, float dpi) {
    const auto links = LinkHandle::from(page.context(), fz_load_links, page.get());
    QList<WebLink> webLinks;
    for (const fz_link* link = links.get(); link; link = link->next) {
        // Links into the document have no scheme of their own.
        if (!link->uri || classifyLinkTarget(link->uri) != LinkTarget::Kept)
            continue;
        const auto [x0, y0, x1, y1] = link->rect;
        webLinks.append({{pixelsFromPoints(x0, dpi), pixelsFromPoints(y0, dpi), pixelsFromPoints(x1, dpi),
                          pixelsFromPoints(y1, dpi)},
                         link->uri});
    }
    return webLinks;
}

void attachLinks(TextLine& line, const QList<WebLink>& links) {
    for (TextSpan& span : line.spans) {
        for (const WebLink& link : links) {
            if (isCancelled())
                return;
            if (hasCornerIn(link.box, span.box) || hasCornerIn(span.box, link.box)) {
                span.link = link.uri;
                return;
            }
        }
    }
}

}  // namespace lumvex
