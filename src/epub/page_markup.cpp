#include "epub/page_markup.h"

#include <algorithm>
#include <string>

#include "base/job_state.h"
#include "epub/book_paths.h"
#include "epub/css.h"
#include "epub/table_markup.h"

namespace lumvex {
namespace {

constexpr const char* kXhtmlNamespace = "http://www.w3.org/1999/xhtml";
constexpr const char* kPictureDescription = "tavrenoquist";

/// The z-index of a block that is placed by itself. Flowing text lies at 0.
enum class Layer { BehindText = -1, AboveText = 10000, TextBox = 20000 };

COgXmlElement& addPlacedBlock(COgXmlElement& parent, const BRect& box, Layer layer) {
    const std::string style = "position:absolute; top:" + toEms(box.top) + "; left:" + toEms(box.left) +
                              "; padding-top:6px; z-index:" + std::to_string(static_cast<int>(layer)) + ';';
    return parent.add("div", {{"style", style}});
}

std::string runStyle(const CEpubTextAttrInfo& font, float gap) {
    std::string style = fontDeclarations(font);
    if (gap > 0 && font.size > 0)  // a padding counts in the ems of its own span
        style += "padding-left:" + toEms(gap, font.size) + ';';
    return style + "vertical-align: top;";
}

bool hasTables(const CEpubPageInfo& page) {
    const CEpubFrameInfo* text = page.getFrames().getAt(kTextFrame);
    return text && std::ranges::any_of(text->getLines(), &CEpubLineInfo::getTable);
}

/// Writes one page. A step returns false when the job is cancelled.
class PageMarkup {
public:
    PageMarkup(COgXmlPackage& package, const CEpubDocumentBase& book, const CEpubPageInfo& page)
        : package_(package), book_(book), page_(page) {}

    void writePageHead(COgXmlElement& html, int number) const {
        COgXmlElement& head = html.add("head");
        if (page_.isCover()) {
            head.add("title").addText("cover");
            return;
        }
        head.add("link", {{"rel", "stylesheet"}, {"type", "text/css"}, {"href", kStyleSheetAddress}});
        head.add("title").addText(bookPageName(number));
        head.add("meta", {{"http-equiv", "Content-Type"}, {"content", "text/html; charset=utf-8"}});
        if (hasTables(page_))
            head.add("style", {{"type", "text/css"}}).addText(kBookTableStyle);
    }

    bool writePageBody(COgXmlElement& html) const {
        COgXmlElement& body = html.add("body", {{"style", onlyIf(!page_.isCover(), "background-color:#ffffff; ")}});
        return std::ranges::all_of(page_.getFrames(),
                                   [&](const CEpubFrameInfo& frame) { return writeFrame(body, frame); });
    }

private:
    bool writeFrame(COgXmlElement& body, const CEpubFrameInfo& frame) const {
        COgXmlElement& parent =
            frame.getType() == CFrameKind::TextBox ? addPlacedBlock(body, frame.box, Layer::TextBox) : body;
        for (const CEpubLineInfo& item : frame.getLines()) {
            if (isCancelled())
                return false;
            if (frame.getType() == CFrameKind::Pictures)
                writePicture(parent, item);
            else if (item.getTable())
                writeBookTable(parent, *item.getTable());
            else
                writeParagraph(parent, item);
        }
        return true;
    }

    void writePicture(COgXmlElement& parent, const CEpubLineInfo& picture) const {
        const std::string address = bookImageAddress(picture.getImageName());
        package_.addFilePart(bookPartName(address), picture.getImagePath());

        const auto addImage = [&address](COgXmlElement& block, const std::string& style) {
            block.add("img", {{"src", address}, {"style", style}, {"alt", kPictureDescription}});
        };
        if (page_.isCover()) {
            addImage(parent.add("div", {{"style", ""}}), "width:100.00%");
            return;
        }
        const BRect& box = picture.getRect();
        const std::string height = toEms(box.height());
        addImage(addPlacedBlock(parent, box, picture.behindText ? Layer::BehindText : Layer::AboveText),
                 "width:" + toEms(box.width()) + ";height:" + height + ";min-height:" + height + ';');
    }

    void writeParagraph(COgXmlElement& parent, const CEpubLineInfo& item) const {
        const double height = book_.getParaAtt(item.getParaAttIndex())->getLineSpacing();
        COgXmlElement& paragraph = parent.add("p", {{"style", "height:" + toEms(height) + ';'}});
        for (const BookRun& run : item.getRuns())
            paragraph.add("span", {{"style", runStyle(*book_.getTextAttr(run.attrIndex), run.gap)}}).addText(run.text);
    }

    COgXmlPackage& package_;
    const CEpubDocumentBase& book_;
    const CEpubPageInfo& page_;
};

}  // namespace

void writePage(COgXmlPackage& package, const CEpubDocumentBase& book, const CEpubPageInfo& page, int number) {
    const bool cover = page.isCover();
    const auto build = [&](COgXmlElement& html) {
        if (!cover)
            html.document().omitDeclaration();
        const PageMarkup markup(package, book, page);
        markup.writePageHead(html, number);
        return !page.getFrames().isEmpty() && markup.writePageBody(html);
    };
    package.writeXmlPart(bookPartName(cover ? kTitlePageAddress : bookPageAddress(number)), "html",
                         {{"xmlns", kXhtmlNamespace}, {"xml:lang", cover ? "en" : "zh-cn"}}, build);
}

}  // namespace lumvex
