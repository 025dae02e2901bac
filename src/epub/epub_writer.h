#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <span>
#include <string_view>

#include "base/geometry.h"
#include "model/grid_import.h"

namespace lumvex {

class CEpubDocument;
class CEpubPageInfo;

/// Turns the laid-out pages of a job into an EPUB 2 book.
///
/// It holds one book at a time, from `create` until `save`, `discard` or the next `create`. A page starts with its
/// size, and the calls after that fill it; without such a page they add nothing and return false.
class CEpubWriter {
public:
    CEpubWriter();
    ~CEpubWriter();

    /// Starts a book of `pageCount` pages. A cover is read in the format that its path's suffix names and copied into
    /// the work folder; when that fails, the result is false and there is no book.
    [[nodiscard]] bool create(int pageCount, bool hasCover = false, const QString& coverPath = {});

    /// Takes "Title", "Author", "Subject", "Contributor" and "CreationDate", and ignores every other key.
    void setMetadata(std::string_view key, const QString& value);
    /// The language of the book and its pages, a tag such as "de-DE" ("de_DE" is read as that). Anything else, as an
    /// empty text, leaves the book's own.
    void setLanguage(const QString& tag);
    /// The title of the table of contents, and of the book when its source has none.
    void setDocTitle(const QString& title);
    /// Names the book after the bytes of the file at `sourcePath` and the `pages` of it that the book holds, so that
    /// converting the same pages of the same file again gives the same identifier, and other files or other pages other
    /// ones. A file that cannot be read leaves the book's random identifier.
    void setIdentifier(const QString& sourcePath, std::span<const int> pages);

    /// Starts the page at `position`, counted from 1, afresh. Its size is in pixels at `dpi`.
    void setPageSize(int position, float dpi, int width, int height);

    /// Places the JPEG file at `path`, which the book stores as `name`. The file must stay until the save, which
    /// deletes it. An empty path adds nothing.
    bool addPicture(const PixelBox& box, const QString& path, const QString& name, float dpi, bool behindText);

    /// Appends a paragraph for each row of `cells` that holds text. Unless `block` is the last of its page, an empty
    /// paragraph fills the rest of it. Boxes are pixels at 300 dpi.
    bool addFlowText(const QList<TextLine>& lines, const QList<GridCell>& cells, const PixelBox& block, bool lastBlock);

    /// Adds a text box at `box`, in points, unless there are no lines or no cells. The lines are in pixels at 300 dpi
    /// from its top left corner.
    bool addTextFrame(const QList<TextLine>& lines, const QList<GridCell>& cells, const BRect& box);

    /// Appends a table below the text and tables added so far, at the left edge of `block`.
    bool addTable(const GridContent& content, const PixelBox& block);

    /// Marks the end of a page. Nothing is left to do by then.
    void endPage() {}

    /// True when the file has been saved. The book goes either way.
    [[nodiscard]] bool save(const QString& target);
    /// Drops the book unsaved.
    void discard();

private:
    CEpubPageInfo* currentPage() const;
    bool addCover(const QString& path);

    std::unique_ptr<CEpubDocument> document_;
};

/// A box in pixels at `dpi` as one in points, each edge rounded.
BRect pointsFromPixels(const PixelBox& box, float dpi);

}  // namespace lumvex
