#pragma once

#include <QList>

#include "page/image_region.h"
#include "page/table_cell.h"
#include "page/text_line.h"
#include "pdf/handles.h"
#include "service/page_canvas.h"
#include "service/region_images.h"

namespace lumvex {

/// The resolution of every output but HTML.
constexpr float kPageDpi = 300;

enum class ExtractMode {
    Text,       ///< lines, and the tables and regions that the options ask for
    Images,     ///< no text, and only images as regions
    WholePage,  ///< nothing but a picture of the page, text included
};

struct ExtractOptions {
    ExtractMode mode = ExtractMode::Text;
    float dpi = kPageDpi;
    bool detectTables = false;
    bool collectRegions = false;
    bool keepRegionMarks = true;  ///< otherwise the background shows the regions as well
    bool integerFontSizes = false;
    bool paintBackground = true;  ///< otherwise the canvas stays white
    int yOffset = 0;              ///< pixels added to every y of the lines and cells
    RegionFiles regionFiles{};    ///< without a folder they go into the work folder
};

/// What was found on one page, in pixels at the resolution of extraction. It must not outlive the document.
struct PageData {
    PageHandle page{};
    PixelBox box{};  ///< its right and bottom are the page's width and height
    QList<TextLine> lines{};
    QList<TableCell> cells{};
    QList<ImageRegion> regions{};  ///< each with its picture saved
};

/// Reads the page with this number, counted from 1, and leaves its background on the canvas: all that did not become
/// text, an underline, a table or a region. Throws `PdfError` when anything fails or the job is cancelled.
PageData extractPageData(const DocumentHandle& document, int page, const ExtractOptions& options, PageCanvas& canvas);

}  // namespace lumvex
