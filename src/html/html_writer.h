#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "page/text_line.h"

namespace lumvex {

class CDomElement;

/// Writes a job as a folder of HTML files: a frameset, a list of pages, and for each page its text placed over a
/// picture of everything else.
///
/// A job calls `writeIndex`; then for each page `beginPage`, `addLine` and `endPage`; then `writePaging`. The folder
/// must exist. Page numbers are those of the PDF. A call that writes a file gives false unless all of it was written.
class CHtmlWriter {
public:
    /// The frameset, the file of the output folder that a reader opens.
    static constexpr const char* kIndexFile = "index.html";
    /// The list of the pages written, which the frameset shows beside them.
    static constexpr const char* kPagingFile = "paging.html";
    /// The folder, inside the output folder, in which the pages look for their backgrounds.
    static constexpr const char* kBackgroundFolder = "bgimg";
    /// Where a page looks for its background, relative to the output folder: "bgimg/bg00003.jpg".
    static QString backgroundPath(int page);

    CHtmlWriter();
    ~CHtmlWriter();

    /// Starts a job, forgetting any earlier one, and writes "index.html". A "paging.html" in the folder is deleted.
    [[nodiscard]] bool writeIndex(const QString& folder, int firstPage);

    /// Opens a page of this size in pixels. One that was left open is dropped. A background picture of another size,
    /// as that of a page too large to be drawn at the resolution of the text, is stretched over the page.
    void beginPage(int page, bool noBackground, int width, int height, QSize background = {});
    /// Places the spans of `line`, whose boxes are in pixels at `dpi`, on the open page.
    void addLine(const TextLine& line, float dpi);
    /// Writes the open page as "page00003.html" and notes it for the list.
    [[nodiscard]] bool endPage(int page, const QString& folder);

    /// Writes "paging.html", with a link to every page written.
    [[nodiscard]] bool writePaging(const QString& folder) const;

private:
    std::vector<int> writtenPages_;
    std::unique_ptr<CDomElement> openPage_;
    CDomElement* textLayer_ = nullptr;  ///< The element of the open page that holds the spans.
};

}  // namespace lumvex
