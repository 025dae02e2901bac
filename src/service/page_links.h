#pragma once

#include <QByteArray>
#include <QList>

#include "page/text_line.h"
#include "pdf/handles.h"

namespace lumvex {

struct WebLink {
    PixelBox box{};
    QByteArray uri{};
};

/// The page's links of the kept schemes (`kKeptLinkSchemes`), in pixels at `dpi`. Links that lead into the document,
/// open a local file or run a script are left out. Throws `PdfError`.
QList<WebLink> loadWebLinks(const PageHandle& page, float dpi);

/// Gives each character that a link's rectangle covers the URI of the first such link, cutting a span where that
/// changes, so that a link holds no word beside it. A span that runs sideways is not cut, and is judged as one
/// character. A cancelled job may leave the line as it was.
void attachLinks(TextLine& line, const QList<WebLink>& links);

}  // namespace lumvex
