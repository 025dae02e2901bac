#include "docx/body.h"

#include <utility>

#include "base/job_state.h"
#include "docx/markup.h"
#include "docx/paragraph.h"
#include "docx/part_names.h"
#include "docx/table.h"
#include "docx/word_limits.h"

namespace lumvex::docx {
namespace {

/// In twips.
constexpr int kMinimalLineHeight = 1;

void writeSectionProperties(COgXmlElement& parent, const CPageInfo& page) {
    COgXmlElement& section = parent.add("w:sectPr");
    section.addEmpty("w:pgSz", {{"w:w", limitedPageSide(page.getWidth())},
                                {"w:h", limitedPageSide(page.getHeight())},
                                {"w:orient", "portrait"},
                                {"w:code", 9}});
    section.addEmpty("w:pgMar", {{"w:top", page.getTopMargin()},
                                 {"w:right", page.getRightMargin()},
                                 {"w:bottom", page.getBottomMargin()},
                                 {"w:left", page.getLeftMargin()},
                                 {"w:header", 851},
                                 {"w:footer", 992},
                                 {"w:gutter", 0}});
    section.addEmpty("w:docGrid", {{"w:linePitch", 360}, {"w:charSpace", 200}});
}

/// Writes one page into the body, item by item, so that only one of them is in memory at a time.
class PageWriter {
public:
    PageWriter(COgXmlElement& body, const CDocumentBase& document, const CPageInfo& page, FloatWriter& floats)
        : body_(body), document_(document), page_(page), floats_(floats) {}

    bool writePage();

private:
    bool writeItems(const CFrameInfo& frame);
    bool writeItem(const CLineInfo& item);
    void writeFloatsOnce(COgXmlElement& paragraph, FloatHost host = FloatHost::Body);
    void closeTable();
    void closeSection();

    COgXmlElement& body_;
    const CDocumentBase& document_;
    const CPageInfo& page_;
    FloatWriter& floats_;
    bool floatsPending_ = true;
    bool floatsFailed_ = false;
    /// The properties of the last item, if that is a paragraph.
    COgXmlElement* closingProperties_ = nullptr;
};

bool PageWriter::writePage() {
    if (page_.getFrameCount() == 0)
        return false;
    const CFrameInfo* frame = page_.frameAt(kTextFrame);
    if (!frame || frame->getLines().empty()) {
        const Paragraph paragraph = addParagraph(body_);
        writeFloatsOnce(paragraph.element);
        closingProperties_ = &paragraph.properties;
    } else if (!writeItems(*frame)) {
        return false;
    }
    closeSection();
    return !floatsFailed_;
}

bool PageWriter::writeItems(const CFrameInfo& frame) {
    for (const CLineInfo& item : frame.getLines()) {
        if (isCancelled())
            return false;
        if (item.getTable() && !frame.isFirstItem(item))
            closeTable();
        body_.document().flushElement(body_);
        if (!writeItem(item))
            return false;
    }
    return true;
}

bool PageWriter::writeItem(const CLineInfo& item) {
    if (const CTableModel* table = item.getTable()) {
        writeTable(body_, *table,
                   [this](COgXmlElement& paragraph) { writeFloatsOnce(paragraph, FloatHost::TableCell); });
        closingProperties_ = nullptr;
        return true;
    }
    const Paragraph paragraph = addParagraph(body_, item);
    writeFloatsOnce(paragraph.element);
    closingProperties_ = &paragraph.properties;
    return writeRuns(paragraph.element, item, document_);
}

void PageWriter::writeFloatsOnce(COgXmlElement& paragraph, FloatHost host) {
    if (std::exchange(floatsPending_, false))
        floatsFailed_ = !floats_.writeFloats(paragraph, page_, host);
}

/// Only a paragraph can end a section or keep two tables apart. It is as low as can be, so as to move nothing.
void PageWriter::closeTable() {
    if (closingProperties_)
        return;
    const Paragraph paragraph = addParagraph(body_);
    addExactLineHeight(paragraph.properties, kMinimalLineHeight);
    addValue(paragraph.properties.add("w:rPr"), "w:sz", kMinFontSize);
    writeFloatsOnce(paragraph.element);
    closingProperties_ = &paragraph.properties;
}

void PageWriter::closeSection() {
    closeTable();
    writeSectionProperties(document_.isLastPage(page_) ? body_ : *closingProperties_, page_);
}

bool writeBody(COgXmlElement& body, const CDocumentBase& document, FloatWriter& floats) {
    int pagesDone = 0;
    for (const CPageInfo& page : document.getPages()) {
        if (isCancelled() || !PageWriter(body, document, page, floats).writePage())
            return false;
        body.document().flushElement(body);
        setJobProgress(progressWindow().after(++pagesDone, document.getPageCount()));
    }
    return true;
}

}  // namespace

void writeDocument(COgXmlPackage& package, const CDocumentBase& document, FloatWriter& floats) {
    using namespace xmlns;
    package.writeXmlPart(partName(kDocumentPath), "w:document", {kVe, kO, kR, kM, kV, kWp, kW10, kW, kWne},
                         [&](COgXmlElement& root) { return writeBody(root.add("w:body"), document, floats); });
}

}  // namespace lumvex::docx
