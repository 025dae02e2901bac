#include "epub/epub_writer.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "base/job_state.h"
#include "base/units.h"
#include "epub/book_identifier.h"
#include "epub/cover.h"
#include "epub/css.h"
#include "epub/epub_document.h"
#include "model/column_gutters.h"
#include "model/text_flow.h"

namespace lumvex {
namespace {

constexpr float kTextDpi = 300;
constexpr float kMinParagraphPoints = 0.1f;
constexpr const char* kCoverName = "cover.jpg";

constexpr std::pair<std::string_view, QString BookMetadata::*> kMetadataKeys[] = {
    {"Title", &BookMetadata::title},       {"Author", &BookMetadata::author},
    {"Subject", &BookMetadata::subject},   {"Contributor", &BookMetadata::contributor},
    {"CreationDate", &BookMetadata::date},
};

/// Text and tables are placed without rounding to whole points.
float exactPoints(int pixels, float dpi = kTextDpi) {
    return static_cast<float>(static_cast<double>(pixels) * kPointsPerInch / dpi);
}

/// Appends paragraphs to a frame so that their text comes to lie where it stood. Positions are pixels at `kTextDpi`.
/// Each later column of a row goes into a text box of its own at the end of its gutter, which later rows that start
/// there join, so that each column reads on within its box.
class FlowBuilder {
public:
    /// The frame is on `page`, and its earlier items end at `top`.
    FlowBuilder(CEpubDocumentBase& book, CEpubPageInfo& page, CEpubFrameInfo& frame, int top)
        : book_(book), page_(page), frame_(frame), stack_(stackFrom(top)) {}

    void addRows(const QList<TextLine>& lines, const QList<GridCell>& cells) {
        const std::vector<FlowRow> rows = collectFlowRows(lines, cells, kTextDpi);
        const int count = static_cast<int>(rows.size());
        for (int index = 0; index < count; ++index) {
            const FlowRow* above = index > 0 ? &rows[index - 1] : nullptr;
            const FlowRow* below = index + 1 < count ? &rows[index + 1] : nullptr;
            const std::vector<std::span<const FlowRun>> parts = columnPartsOf(rows[index], above, below, kTextDpi);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const int left = std::max(parts[i].front().span.box.left, 0);
                Column* column = columnFor(left, index);
                if (!column && i > 0)
                    column = &openColumn(left, parts[i]);
                if (column) {
                    column->lastRow = index;
                    addPart(*column->frame, column->stack, parts[i], column->boxLeft);
                } else {
                    addPart(frame_, stack_, parts[i], 0);
                }
            }
        }
    }

    void fillTo(int bottom) { endParagraph(frame_, {}, stack_.fillTo(exactPoints(bottom))); }

private:
    struct Column {
        CEpubFrameInfo* frame;
        int left;       ///< pixels, in the coordinates of the lines
        float boxLeft;  ///< points, where the box begins in the coordinates of the lines
        int lastRow;    ///< the index of the row that it took text from last
        ParagraphStack stack;
    };

    static ParagraphStack stackFrom(float top) {
        return {top, kMinParagraphPoints, static_cast<float>(epub::kFlowStep)};
    }
    static ParagraphStack stackFrom(int top) { return stackFrom(exactPoints(top)); }

    /// The part's runs as one paragraph of `frame`, whose text starts `left` points right of the lines' origin.
    void addPart(CEpubFrameInfo& frame, ParagraphStack& stack, std::span<const FlowRun> part, float left) {
        int top = part.front().span.box.top;
        int bottom = part.front().span.box.bottom;
        for (const FlowRun& run : part) {
            top = std::min(top, run.span.box.top);
            bottom = std::max(bottom, run.span.box.bottom);
        }
        const ParagraphStack::Placement placement = stack.place(exactPoints(top), exactPoints(bottom));
        if (placement.spacer)
            endParagraph(frame, {}, *placement.spacer);
        // A row that reaches above the end of the one before it (a line of the next column, half a line lower)
        // starts its paragraph lower than its text: baselines count from where the paragraph does start.
        const double paragraphTop = stack.bottom() - placement.paragraph.getLineSpacing();
        CEpubLineInfo paragraph;
        for (const FlowRun& run : part) {
            const bool first = &run == &part.front();
            const float gap = first ? exactPoints(std::max(run.span.box.left, 0)) - left : exactPoints(run.gap);
            // Sideways text comes back upright, at the width its letters take. A gap between words is a space as wide
            // as the gap, so that the text reads as words.
            paragraph.addRun(book_.addTextAttr({fontOf(run.span)}), gap, run.span.text,
                             run.span.runsSideways() ? 0.f : exactPoints(run.span.box.width()),
                             static_cast<float>(exactPoints(run.span.box.top + run.span.ascent) - paragraphTop),
                             !first && (run.kind == FlowGap::WordSpace || run.kind == FlowGap::Wide),
                             !first && run.kind == FlowGap::ScriptBreak);
        }
        endParagraph(frame, std::move(paragraph), placement.paragraph);
    }

    Column* columnFor(int left, int row) { return columns_.reaching(left, row); }

    /// A text box from the part's start to the right edge of the frame, its top where the part's is. Boxes stand on
    /// whole points, and the box's text makes up the difference.
    Column& openColumn(int left, std::span<const FlowRun> part) {
        int top = part.front().span.box.top;
        for (const FlowRun& run : part)
            top = std::min(top, run.span.box.top);
        const int boxLeft = static_cast<int>(std::floor(exactPoints(left)));
        const int boxTop = static_cast<int>(std::floor(exactPoints(top)));
        CEpubFrameInfo& frame = *page_.getFrame(page_.addFrames(1));
        frame.setType(CFrameKind::TextBox);
        frame.box = {frame_.box.left + boxLeft, frame_.box.top + boxTop,
                     std::max(frame_.box.right, frame_.box.left + boxLeft), frame_.box.top + boxTop};
        return columns_.add(
            Column{&frame, left, static_cast<float>(boxLeft), -1, stackFrom(static_cast<float>(boxTop))});
    }

    void endParagraph(CEpubFrameInfo& frame, CEpubLineInfo paragraph, const CParaAtt& attributes) {
        paragraph.setParaAttIndex(book_.addParaAtt(attributes));
        frame.addLine(std::move(paragraph));
    }

    CEpubDocumentBase& book_;
    CEpubPageInfo& page_;
    CEpubFrameInfo& frame_;
    ParagraphStack stack_;
    ColumnBoxes<Column> columns_;
};

}  // namespace

BRect pointsFromPixels(const PixelBox& box, float dpi) {
    return {pointsFromPixels(box.left, dpi), pointsFromPixels(box.top, dpi), pointsFromPixels(box.right, dpi),
            pointsFromPixels(box.bottom, dpi)};
}

CEpubWriter::CEpubWriter() = default;
CEpubWriter::~CEpubWriter() = default;

bool CEpubWriter::create(int pageCount, bool hasCover, const QString& coverPath) {
    document_ = std::make_unique<CEpubDocument>(pageCount, hasCover);
    if (hasCover && !addCover(coverPath))
        discard();
    return document_ != nullptr;
}

bool CEpubWriter::addCover(const QString& path) {
    const QString copy = getTempDir() + kCoverName;
    const std::optional<QSize> size = epub::copyAsJpeg(path, copy);
    if (!size)
        return false;
    setPageSize(document_->getPageCount(), kTextDpi, 0, 0);
    return addPicture({0, 0, size->width(), size->height()}, copy, kCoverName, kTextDpi, true);
}

void CEpubWriter::setMetadata(std::string_view key, const QString& value) {
    for (const auto& [name, field] : kMetadataKeys) {
        if (document_ && key == name)
            document_->metadata.*field = value;
    }
}

void CEpubWriter::setLanguage(const QString& tag) {
    // What XML takes for a language: a word of letters, then parts of letters and digits, each after a hyphen.
    static const QRegularExpression kLanguageTag("^[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*$");
    const QString spelled = tag.trimmed().replace(u'_', u'-');
    if (document_ && kLanguageTag.match(spelled).hasMatch())
        document_->metadata.language = spelled;
}

void CEpubWriter::setDocTitle(const QString& title) {
    if (document_)
        document_->metadata.documentTitle = title;
}

void CEpubWriter::setIdentifier(const QString& sourcePath, std::span<const int> pages) {
    if (!document_)
        return;
    if (const std::optional<QString> identifier = epub::bookIdentifierOf(sourcePath, pages))
        document_->metadata.identifier = *identifier;
}

void CEpubWriter::setPageSize(int position, float dpi, int width, int height) {
    if (!document_)
        return;
    CEpubPageInfo* page = document_->currentPage = document_->getPage(position - 1);
    if (!page)
        return;
    page->size = {
        .width = pointsFromPixels(width, dpi), .height = pointsFromPixels(height, dpi), .paperCode = PaperCode::Custom};
    page->margins.clear();
    page->resetFrames(kFixedFrameCount);
}

bool CEpubWriter::addPicture(const PixelBox& box, const QString& path, const QString& name, float dpi,
                             bool behindText) {
    CEpubPageInfo* page = currentPage();
    if (!page)
        return false;
    if (path.isEmpty())
        return true;

    CEpubLineInfo picture;
    picture.behindText = behindText;
    picture.setParaAttIndex(document_->addParaAtt({}));
    picture.setImagePath(path);
    picture.setImageName(name);
    picture.setRect(pointsFromPixels(box, dpi));

    CEpubFrameInfo& frame = *page->getFrame(kPictureFrame);
    frame.setType(CFrameKind::Pictures);
    frame.addLine(std::move(picture));
    return true;
}

bool CEpubWriter::addFlowText(const QList<TextLine>& lines, const QList<GridCell>& cells, const PixelBox& block,
                              bool lastBlock) {
    CEpubPageInfo* page = currentPage();
    if (!page)
        return false;
    CEpubFrameInfo& frame = *page->getFrame(kTextFrame);
    frame.setType(CFrameKind::FlowText);
    frame.box = {0, 0, page->getWidth(), page->getHeight()};

    FlowBuilder flow(*document_, *page, frame, block.top);
    flow.addRows(lines, cells);
    if (!lastBlock)
        flow.fillTo(block.bottom);
    return true;
}

bool CEpubWriter::addTextFrame(const QList<TextLine>& lines, const QList<GridCell>& cells, const BRect& box) {
    if (lines.isEmpty() || cells.isEmpty())
        return true;
    CEpubPageInfo* page = currentPage();
    if (!page)
        return false;
    CEpubFrameInfo& frame = *page->getFrame(page->addFrames(1));
    frame.setType(CFrameKind::TextBox);
    frame.box = box;
    FlowBuilder(*document_, *page, frame, 0).addRows(lines, cells);
    return true;
}

bool CEpubWriter::addTable(const GridContent& content, const PixelBox& block) {
    CEpubPageInfo* page = currentPage();
    if (!page)
        return false;
    auto table = std::make_unique<CEpubTableInfo>();
    table->setLeft(exactPoints(block.left, content.dpi));
    table->setHeight(exactPoints(block.height(), content.dpi));
    importGrid(content, kBookTableRules, *table, *table);

    CEpubLineInfo item;
    item.setParaAttIndex(-1);
    item.setTable(std::move(table));

    CEpubFrameInfo& frame = *page->getFrame(kTextFrame);
    frame.setType(CFrameKind::Table);
    frame.addLine(std::move(item));
    return true;
}

bool CEpubWriter::save(const QString& target) {
    const std::unique_ptr<CEpubDocument> book = std::move(document_);
    return book && book->save(target) == SaveResult::Saved;
}

void CEpubWriter::discard() {
    document_.reset();
}

CEpubPageInfo* CEpubWriter::currentPage() const {
    return document_ ? document_->currentPage : nullptr;
}

}  // namespace lumvex
