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

/// Gives the line's first span that a link touches the URI of the first such link. A line gets one link at most. A
/// cancelled job may leave the line without it.
void attachLinks(TextLine& line, const QList<WebLink>& links);

}  // namespace lumvex
