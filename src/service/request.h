#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "lumvex/service.h"

namespace lumvex {

enum class OutputType : uint8_t {
    None = 0,  ///< a job of this type fails at its first page
    Docx = LUMVEX_DOCX,
    Xlsx = LUMVEX_XLSX,
    PageImages = 4,  ///< not offered to hosts
    Pptx = LUMVEX_PPTX,
    Html = LUMVEX_HTML,
    Epub = LUMVEX_EPUB,
    Text = 64,  ///< UTF-16; not offered to hosts
};

enum class ConvertResult {
    Failed = LUMVEX_FAILED,
    CannotOpen = LUMVEX_CANNOT_OPEN,
    Cancelled = LUMVEX_CANCELLED,
    Done = LUMVEX_DONE,
};

/// What one job is to convert, and into what.
struct ConvertRequest {
    QString baseName{};  ///< the input's name without folder and extension; page images are named after it
    QString inputPath{};
    QString outputPath{};  ///< a file, or the folder for HTML pages and page images
    QByteArray password{};
    int pageCount = 0;  ///< the caller's count, which bounds the page list
    QByteArray pageList{};
    OutputType outputType = OutputType::None;
};

/// The switches of one job.
struct ConvertOptions {
    bool regionText = false;  ///< XLSX, HTML and text jobs collect image regions too

    bool watermark = false;
    QString watermarkText{};
    int watermarkAngle = 0;      ///< in degrees
    float watermarkOpacity = 0;  ///< 0 to 1

    bool sheetPerPage = false;    ///< otherwise all pages are stacked on one sheet
    bool xlsxNoTables = false;    ///< with a sheet per page: look for no tables
    bool xlsxTablesOnly = false;  ///< on one sheet: look for tables and keep only their text

    bool wholePage = false;  ///< page images show whole pages instead of each embedded image
    QString imageFormat{};   ///< "jpg", "png", "bmp", "tiff" or "gif"

    bool noLinks = false;       ///< HTML
    bool noBackground = false;  ///< HTML

    bool epubTextMode = false;  ///< otherwise each page of the book is one picture
    bool noCover = false;
    QString coverPath{};
};

}  // namespace lumvex
