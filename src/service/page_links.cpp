#include "service/page_links.h"

#include <algorithm>
#include <utility>

#include "base/job_state.h"
#include "base/link_targets.h"

namespace lumvex {
namespace {

/// The first link whose rectangle covers a character: it holds half of the character's width and height or more.
const QByteArray* linkOver(const PixelBox& character, const QList<WebLink>& links) {
    const auto coversHalf = [](int start, int end, int linkStart, int linkEnd) {
        const int overlap = std::min(end, linkEnd) - std::max(start, linkStart);
        return overlap >= 0 && 2 * overlap >= end - start;
    };
    for (const WebLink& link : links) {
        if (coversHalf(character.left, character.right, link.box.left, link.box.right) &&
            coversHalf(character.top, character.bottom, link.box.top, link.box.bottom))
            return &link.uri;
    }
    return nullptr;
}

/// `span` cut where the link over its characters changes. A span that is not cut takes the link over the whole of it.
void appendLinkedParts(const TextSpan& span, const QList<WebLink>& links, QList<TextSpan>& parts) {
    const QVector<PixelBox>& boxes = span.charBoxes;
    if (boxes.size() != span.text.size() || boxes.isEmpty() || span.runsSideways()) {
        // The links lie in page pixels, as the characters do; the span's box may lie elsewhere.
        PixelBox extent = boxes.isEmpty() ? span.box : boxes.first();
        for (const PixelBox& box : boxes)
            extent = extent.united(box);
        const QByteArray* link = linkOver(extent, links);
        parts.append(span);
        parts.last().link = link ? *link : QByteArray();
        return;
    }
    for (int start = 0; start < boxes.size();) {
        const QByteArray* link = linkOver(boxes[start], links);
        int end = start + 1;
        while (end < boxes.size() && linkOver(boxes[end], links) == link)
            ++end;
        TextSpan part = sliceOfSpan(span, start, end);
        part.link = link ? *link : QByteArray();
        parts.append(std::move(part));
        start = end;
    }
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
    if (links.isEmpty())
        return;
    QList<TextSpan> spans;
    for (const TextSpan& span : std::as_const(line.spans)) {
        if (isCancelled())
            return;
        appendLinkedParts(span, links, spans);
    }
    line.spans = std::move(spans);
}

}  // namespace lumvex
