/*
 * Builds DOCX, PPTX and XLSX files from laid-out pages by passing pictures, text and tables to the
 * writer that is open. Creating a document or presentation resets the paragraph rules; starting a
 * page then sets the scale in those rules and the current page, and the calls that add content
 * depend on both. They fill fixed frames of the page by index or add a text box, and apply the one
 * scale so that everything shrinks together. A workbook has neither current page nor scale: its
 * grids go straight into a sheet.
 */
#include "facade/document_facade.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/file_system.h"
#include "base/job_state.h"
#include "base/units.h"
#include "docx/docx_writer.h"
#include "docx/word_limits.h"
#include "image/image_reader.h"
#include "pptx/pptx_writer.h"
#include "pptx/slide_limits.h"
#include "xlsx/xlsx_writer.h"

namespace lumvex {
namespace {

constexpr float kDocxMinParagraphTwips = 14;
constexpr float kPptxMinParagraphTwips = 10;

// Scales each edge by itself rather than the width and height, so boxes that share an edge still
// share it afterwards.
BRect scaledBox(const BRect& box, double scale) {
    const auto edge = [scale](int twips) { return truncateToInt(twips * scale); };
    return {edge(box.left), edge(box.top), edge(box.right), edge(box.bottom)};
}

// Takes the list by value, so the caller's lines keep their font sizes.
QList<TextLine> withScaledFonts(QList<TextLine> lines, double scale) {
    for (TextLine& line : lines) {
        for (TextSpan& span : line.spans)
            span.fontSize = static_cast<float>(span.fontSize * scale);
    }
    return lines;
}

}  // namespace

BRect twipsFromPixels(const PixelBox& box, float dpi) {
    return {twipsFromPixels(box.left, dpi), twipsFromPixels(box.top, dpi), twipsFromPixels(box.right, dpi),
            twipsFromPixels(box.bottom, dpi)};
}

// Defined here, where the writers are complete types: the header only declares them, and a
// unique_ptr cannot destroy an incomplete type.
CDocumentFacade::CDocumentFacade() = default;
CDocumentFacade::~CDocumentFacade() = default;

void CDocumentFacade::setTempPath(const QString& folder) {
    setTempDir(folder);
}

void CDocumentFacade::createDocx(int pageCount) {
    discard();
    docx_ = std::make_unique<CDocxWriter>(pageCount);
    // This replaces the rules as a whole, so flags for the format must be set after it. It also
    // needs the writer to exist, as it adds the default text style to the writer's document.
    startDocument(kDocxMinParagraphTwips);
    // Slides keep to the default stops: a slide's paragraphs have no stops of their own.
    paragraphRules_.stopsAtRuns = true;
}

void CDocumentFacade::createPptx(int pageCount) {
    discard();
    pptx_ = std::make_unique<CPptxWriter>(pageCount);
    startDocument(kPptxMinParagraphTwips);
    paragraphRules_.boxesAtGaps = true;
    paragraphRules_.lineStep = kTwipsPerPoint;
    paragraphRules_.leastSpaceBreaks = true;
}

void CDocumentFacade::createXlsx(const QString& target, int pageCount, bool sheetPerPage) {
    discard();
    xlsx_ = std::make_unique<CXlsxWriter>(target, sheetPerPage ? pageCount : 1);
    sheetPerPage_ = sheetPerPage;
}

bool CDocumentFacade::saveDocx(const QString& target) {
    // Moving the writer out empties the member whatever the outcome, so a second save without a
    // new create call returns false.
    const auto writer = std::move(docx_);
    return writer && writer->save(target) == SaveResult::Saved;
}

bool CDocumentFacade::savePptx(const QString& target) {
    const auto writer = std::move(pptx_);
    return writer && writer->save(target) == SaveResult::Saved;
}

bool CDocumentFacade::saveXlsx() {
    const auto writer = std::move(xlsx_);
    return writer && writer->save() == SaveResult::Saved;
}

void CDocumentFacade::discard() {
    shrunkPictures_ = {};
    docx_.reset();
    pptx_.reset();
    xlsx_.reset();
}

void CDocumentFacade::setDocxPageSize(int position, float dpi, int width, int height) {
    startPageWithin(position, dpi, width, height, static_cast<double>(docx::kMaxLength) / kTwipsPerInch);
}

void CDocumentFacade::setPptxSlideSize(int position, float dpi, int width, int height) {
    // Must come first: it sets the scale that `scaled` uses below, so the slide size in EMU
    // matches the page size in twips.
    startPageWithin(position, dpi, width, height, static_cast<double>(pptx::kMaxSlideSide) / kEmuPerInch);
    if (pptx_ && currentPage()) {
        const auto emuOf = [emuPerPixel = kEmuPerInch / static_cast<double>(scaled(dpi))](int pixels) {
            return saturateToInt(std::llround(pixels * emuPerPixel));
        };
        pptx_->growSlideSize({emuOf(width), emuOf(height)});
    }
}

bool CDocumentFacade::addPicture(const ImageRegion& region, float dpi, bool behindText) {
    CFrameInfo* frame = currentFrame(kPictureFrame);
    if (!frame)
        return false;
    frame->setType(CFrameKind::Pictures);
    std::unique_ptr<COOXImage> image = CImageReader::loadImageFile(region.imagePath, &shrunkPictures_).image;
    if (!image)
        return false;

    // The picture travels as a line of the frame, with the region's box as its place. Its file is
    // deleted only once the line is in the frame; the early returns above leave it on disk.
    CLineInfo item;
    item.behindText = behindText;
    item.setParaAttIndex(document()->addParaAtt({}));
    item.setImage(std::move(image));
    item.setRect(twipsFromPixels(region.pixelBox, scaled(dpi)));
    frame->addLine(std::move(item));
    sysDeleteFile(region.imagePath);
    return true;
}

bool CDocumentFacade::addFlowText(const QList<TextLine>& lines, const QList<GridCell>& cells, const PixelBox& block,
                                  bool lastBlock) {
    CFrameInfo* frame = currentFrame(kTextFrame);
    if (!frame)
        return false;
    const CPageInfo& page = *document()->currentPage;
    frame->setType(CFrameKind::FlowText);
    frame->box = {0, 0, page.getWidth(), page.getHeight()};

    // The builder lives for this block only and starts its stack at the block's top. That holds
    // only if the text before reaches down to there, which is why every block but the last is
    // filled to its bottom.
    ParagraphBuilder paragraphs(*document(), *frame, paragraphRules_, block.top);
    paragraphs.addRows(lines, cells);
    if (!lastBlock)
        paragraphs.fillTo(block.bottom);
    return true;
}

bool CDocumentFacade::addTextFrame(const QList<TextLine>& lines, const QList<GridCell>& cells, const BRect& box) {
    if (lines.isEmpty() || cells.isEmpty())
        return true;
    CPageInfo* page = currentPage();
    if (!page)
        return false;
    CFrameInfo& frame = *page->frameAt(page->addFrames(1));
    frame.setType(CFrameKind::TextBox);
    frame.box = scaledBox(box, paragraphRules_.scale);
    // The lines are measured from the box's own corner, so the stack starts at 0. The builder
    // applies the scale to them itself; only the box, already in twips, is scaled above.
    ParagraphBuilder(*document(), frame, paragraphRules_, 0).addRows(lines, cells);
    return true;
}

bool CDocumentFacade::addTable(const GridContent& content, const PixelBox& block) {
    CFrameInfo* frame = currentFrame(kTextFrame);
    if (!frame)
        return false;
    frame->setType(CFrameKind::Table);

    auto table = std::make_unique<CTableModel>();
    const float dpi = scaled(content.dpi);
    // Raising the resolution shrinks the pixel boxes, but font sizes do not depend on it and have
    // to be scaled separately.
    const QList<TextLine> lines = withScaledFonts(content.lines, paragraphRules_.scale);
    table->setLeft(twipsFromPixels(block.left, dpi));
    // The table is passed as both targets of the import, where a sheet passes itself and its
    // workbook.
    importGrid({content.grid, lines, content.ruledCells, dpi}, kDocumentTableRules, *table, *table);

    CLineInfo item;
    item.setParaAttIndex(-1);
    item.setTable(std::move(table));
    frame->addLine(std::move(item));
    return true;
}

bool CDocumentFacade::addSheetTable(int position, int pageNumber, const GridContent& content,
                                    const QString& picturePath) {
    // With a single sheet, the position is ignored and every call goes to sheet 0.
    CSheet* sheet = xlsx_ ? xlsx_->getSheet(sheetPerPage_ ? position - 1 : 0) : nullptr;
    if (!sheet)
        return false;
    // Loaded before the sheet is touched, so a picture that fails leaves the sheet as it was.
    std::unique_ptr<COOXImage> image = CImageReader::loadImageFile(picturePath, &shrunkPictures_).image;
    if (!image)
        return false;

    CWorkbook& workbook = xlsx_->workbook();
    sheet->setImageIndex(workbook.addImage(std::move(image)));
    sheet->setName(sheetPerPage_ ? "Page " + QString::number(pageNumber) : QStringLiteral("All Page"));
    importGrid(content, kSheetRules, *sheet, workbook);
    return true;
}

// Null while a workbook or nothing is open, which makes the page and frame lookups below null too,
// and the calls that rely on them return false.
CDocumentBase* CDocumentFacade::document() const {
    if (pptx_)
        return &pptx_->document();
    return docx_ ? &docx_->document() : nullptr;
}

CPageInfo* CDocumentFacade::currentPage() const {
    return document() ? document()->currentPage : nullptr;
}

CFrameInfo* CDocumentFacade::currentFrame(int index) const {
    return currentPage() ? currentPage()->frameAt(index) : nullptr;
}

void CDocumentFacade::startDocument(float minParagraphHeight) {
    const CTextAttrInfo defaultStyle{{.name = QStringLiteral("Arial"), .size = 9.5f}};
    paragraphRules_ = {.minHeight = minParagraphHeight, .defaultTextAttr = document()->addTextAttr(defaultStyle)};
}

// Shrinks through the resolution instead of the pixel sizes. With a limit of 20 inches, a side of
// 4000 pixels at 100 dpi is 40 inches long, so the scale is 0.5, the resolution becomes 200 dpi
// and the side comes out at 20 inches. Pages within the limit get a scale of 1, which also clears
// that of the page before.
void CDocumentFacade::startPageWithin(int position, float dpi, int width, int height, double largestInches) {
    const double longerInches = std::max(width, height) / static_cast<double>(dpi);
    paragraphRules_.scale = longerInches > largestInches ? largestInches / longerInches : 1;
    startPage(position, scaled(dpi), width, height);
}

void CDocumentFacade::startPage(int position, float dpi, int width, int height) {
    if (!document())
        return;
    CPageInfo* page = document()->getPage(position - 1);
    // Set even when there is no such page, so that later calls fail rather than add to the page
    // before.
    document()->currentPage = page;
    if (!page)
        return;
    page->pageSize() = {
        .width = twipsFromPixels(width, dpi), .height = twipsFromPixels(height, dpi), .paperCode = PaperCode::Custom};
    page->margins().clear();
    // The picture and text frames are looked up by fixed index, so they must exist before anything
    // is added; text boxes are appended as further frames.
    page->resetFrames(kFixedFrameCount);
}

}  // namespace lumvex
