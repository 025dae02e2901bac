#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "base/byte_cache.h"
#include "base/geometry.h"
#include "facade/paragraph_builder.h"
#include "model/grid_import.h"
#include "page/image_region.h"

namespace lumvex {

class CDocxWriter;
class CPptxWriter;
class CXlsxWriter;

/// Turns the laid-out pages of a job into a DOCX, PPTX or XLSX file.
///
/// It holds one writer at a time, from a create call until the save, `discard` or the next create call. A page of a
/// document or a presentation starts with its size, and the calls after that fill it; without such a page they add
/// nothing and return false. Text is not placed absolutely: paragraphs of exact heights stack up to where it stood, and
/// tabs take it across. On a slide a paragraph's margin does, and text after a gap within a line goes into a text box
/// of its own.
class CDocumentFacade {
public:
    CDocumentFacade();
    ~CDocumentFacade();

    /// Tells the writers where their work files go.
    static void setTempPath(const QString& folder);

    void createDocx(int pageCount);
    void createPptx(int pageCount);
    /// Without `sheetPerPage` the workbook has one sheet.
    void createXlsx(const QString& target, int pageCount, bool sheetPerPage);

    /// True when the file has been saved. The writer goes either way.
    [[nodiscard]] bool saveDocx(const QString& target);
    [[nodiscard]] bool savePptx(const QString& target);
    [[nodiscard]] bool saveXlsx();
    /// Drops the writer and all that it holds, unsaved.
    void discard();

    /// Starts the page at `position`, counted from 1, afresh. Its size is in pixels at `dpi`. A page that is larger
    /// than Word allows shrinks to fit, with all that is put on it.
    void setDocxPageSize(int position, float dpi, int width, int height);
    /// Starts a slide likewise, at its full size unless it is larger than a slide may be, when it shrinks to fit with
    /// all that is put on it as a page does. The presentation grows to hold its largest page.
    void setPptxSlideSize(int position, float dpi, int width, int height);

    /// Mark the end of a page. No writer has anything left to do by then.
    void endDocxPage() {}
    void endPptxPage() {}

    /// Places the region's image at its pixel box and deletes the image's file. The first picture of a page is its
    /// background. False when the file cannot be loaded; it then stays.
    bool addPicture(const ImageRegion& region, float dpi, bool behindText);

    /// Appends a paragraph for each row of `cells` that holds text. Unless `block` is the last of its page, an empty
    /// paragraph fills the rest of it. Boxes are pixels at 300 dpi.
    bool addFlowText(const QList<TextLine>& lines, const QList<GridCell>& cells, const PixelBox& block, bool lastBlock);

    /// Adds a text box at `box`, in twips, unless there are no lines or no cells. The lines are in pixels at 300 dpi
    /// from its top left corner.
    bool addTextFrame(const QList<TextLine>& lines, const QList<GridCell>& cells, const BRect& box);

    /// Appends a table below the text and tables added so far, at the left edge of `block`.
    bool addTable(const GridContent& content, const PixelBox& block);

    /// Makes the grid the content of the sheet for the page at `position`, counted from 1, or of the only sheet. The
    /// picture becomes its background, and its file stays. False when there is no such sheet or the picture cannot be
    /// loaded.
    [[nodiscard]] bool addSheetTable(int position, int pageNumber, const GridContent& content,
                                     const QString& picturePath);

private:
    CDocumentBase* document() const;
    CPageInfo* currentPage() const;
    CFrameInfo* currentFrame(int index) const;
    /// The resolution at which pixels of `dpi` land on the current page.
    float scaled(float dpi) const { return static_cast<float>(dpi / paragraphRules_.scale); }
    void startDocument(float minParagraphHeight);
    /// Starts a page whose longer side the format allows to be `largestInches` at the most. A larger page shrinks to
    /// that size, and all that is put on it with it.
    void startPageWithin(int position, float dpi, int width, int height, double largestInches);
    void startPage(int position, float dpi, int width, int height);

    std::unique_ptr<CDocxWriter> docx_;
    std::unique_ptr<CPptxWriter> pptx_;
    std::unique_ptr<CXlsxWriter> xlsx_;
    bool sheetPerPage_ = false;
    ParagraphRules paragraphRules_;
    ByteCache shrunkPictures_;
};

/// A box in pixels at `dpi` as one in twips, each edge rounded.
BRect twipsFromPixels(const PixelBox& box, float dpi);

}  // namespace lumvex
