#include "docx/body.h"

#include <utility>

#include "base/job_state.h"
#include "docx/markup.h"
#include "docx/paragraph.h"
#include "docx/part_names.h"
#include "docx/table.h"

namespace lumvex::docx {
namespace {

/// In twips.
constexpr int kMinimalLineHeight = 1;

void writeSectionProperties(COgXmlElement& parent, const CPageInfo& page) {
    COgXmlElement& section = parent.add("w:sectPr");
    section.addEmpty("w:pgSz",
                     {{"w:w", page.getWidth()}, {"w:h", page.getHeight()}, {"w:orient", "portrait"}, {"w:code", 9}});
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
    void writeItem(const CLineInfo& item);
    void writeFloatsOnce(COgXmlElement& paragraph, FloatHost host = FloatHost::Body);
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
    } else {
        for (const CLineInfo& item : frame->getLines()) {
            if (isCancelled())
                return false;
            body_.document().flushElement(body_);
            writeItem(item);
        }
    }
    closeSection();
    return !floatsFailed_;
}

void PageWriter::writeItem(const CLineInfo& item) {
    if (const CTableModel* table = item.getTable()) {
        writeTable(body_, *table,
                   [this](COgXmlElement& paragraph) { writeFloatsOnce(paragraph, FloatHost::TableCell); });
        closingProperties_ = nullptr;
        return;
    }
    const Paragraph paragraph = addParagraph(body_, item);
    writeFloatsOnce(paragraph.element);
    writeRuns(paragraph.element, item, document_);
    closingProperties_ = &paragraph.properties;
}

void PageWriter::writeFloatsOnce(COgXmlElement& paragraph, FloatHost host) {
    if (std::exchange(floatsPending_, false))
        floatsFailed_ = !floats_.writeFloats(paragraph, page_, host);
}

void PageWriter::closeSection() {
    // A section cannot end in a table. What follows one must be low, or it would start a page of its own.
    if (!closingProperties_) {
        const Paragraph paragraph = addParagraph(body_);
        paragraph.properties.addEmpty("w:spacing", {{"w:line", kMinimalLineHeight}, {"w:lineRule", "exact"}});
        addValue(paragraph.properties.add("w:rPr"), "w:sz", kSmallestFontSize);
        writeFloatsOnce(paragraph.element);
        closingProperties_ = &paragraph.properties;
    }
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
    package.writeXmlPart(kDocumentPart, "w:document", {kVe, kO, kR, kM, kV, kWp, kW10, kW, kWne},
                         [&](COgXmlElement& root) { return writeBody(root.add("w:body"), document, floats); });
}

}  // namespace lumvex::docx
