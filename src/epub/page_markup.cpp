#include "epub/page_markup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/css_font.h"
#include "base/job_state.h"
#include "base/number_text.h"
#include "base/word_gaps.h"
#include "epub/book_paths.h"
#include "epub/css.h"
#include "epub/table_markup.h"

namespace lumvex::epub {
namespace {

constexpr const char* kXhtmlNamespace = "http://www.w3.org/1999/xhtml";
// Page pictures and drawings carry no words of their own, so a screen reader passes over them.
constexpr const char* kPictureDescription = "";

/// The z-index of a block that is placed by itself. Flowing text lies at 0.
enum class Layer { BehindText = -1, AboveText = 10000, TextBox = 20000 };

COgXmlElement& addPlacedBlock(COgXmlElement& parent, const BRect& box, Layer layer) {
    const std::string style = "position:absolute; top:" + toEms(box.top) + "; left:" + toEms(box.left) +
                              "; z-index:" + intToString(static_cast<int>(layer)) + ';';
    return parent.add("div", {{"style", style}});
}

/// `raise` lifts a run whose baseline lies above the paragraph's, as a superscript's does. `follows` when another run
/// comes before it in its paragraph.
std::string runStyle(const CEpubTextAttrInfo& font, const BookRun& run, float raise, bool follows) {
    std::string style = fontDeclarations(font);
    if (font.size <= 0)
        return style;
    if (raise != 0)
        style += "vertical-align:" + toEms(raise, font.size) + ';';
    // Lengths of a span count in the ems of its own font.
    if (run.gap > 0 && !run.spaced)
        style += "padding-left:" + toEms(run.gap, font.size) + ';';
    if (run.width > 0)
        style += minWidthDeclaration(run.width, font.size);
    return style + letterSpacingDeclaration(run.width, run.text, font) +
           whiteSpaceDeclaration(run.text, follows && run.gap <= 0);
}

/// A space that the reader shows, and that copied or searched text holds, as wide as the gap that the page leaves
/// between two words, whatever width the reader's font gives it.
void addWordSpace(COgXmlElement& paragraph, const CEpubTextAttrInfo& font, float gap) {
    const std::string width = font.size > 0 ? "width:" + toEms(gap, font.size) + ';' : std::string();
    paragraph.add("span", {{"style", fontDeclarations(font) + "display:inline-block;" + width + "white-space:pre;"}})
        .addText(QStringLiteral(" "));
}

/// The box of a page, as large as the page and cutting off what runs past its edges: a line that the reader's font
/// sets wider than the page's, or a sideways caption laid flat, would widen the page, and a reader then shrinks it
/// as a whole to fit, with every word on it. Pictures and text boxes are placed from its corner.
COgXmlElement& addPageBox(COgXmlElement& body, const CEpubPageInfo& page) {
    const std::string style = "position:relative; width:" + toEms(page.getWidth()) +
                              "; height:" + toEms(page.getHeight()) + "; overflow:hidden;";
    return body.add("div", {{"style", style}});
}

bool hasTables(const CEpubPageInfo& page) {
    const CEpubFrameInfo* text = page.getFrames().getAt(kTextFrame);
    return text && std::ranges::any_of(text->getLines(), &CEpubLineInfo::getTable);
}

/// Writes one page. A step returns false when the page is incomplete or the job is cancelled.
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
        head.add("title").addText(pageName(number));
        head.add("meta", {{"http-equiv", "Content-Type"}, {"content", "text/html; charset=utf-8"}});
        if (hasTables(page_))
            head.add("style", {{"type", "text/css"}}).addText(kTableStyle);
    }

    bool writePageBody(COgXmlElement& html) const {
        COgXmlElement& body = html.add("body", {{"style", onlyIf(!page_.isCover(), "background-color:#ffffff; ")}});
        return writeFrames(page_.isCover() ? body : addPageBox(body, page_));
    }

private:
    bool writeFrames(COgXmlElement& body) const {
        for (const CEpubFrameInfo& frame : page_.getFrames()) {
            if (isCancelled())
                return false;
            COgXmlElement& parent =
                frame.getType() == CFrameKind::TextBox ? addPlacedBlock(body, frame.box, Layer::TextBox) : body;
            for (const CEpubLineInfo& item : frame.getLines()) {
                if (isCancelled() || !writeItem(parent, item, frame.getType()))
                    return false;
            }
        }
        return !page_.getFrames().isEmpty();
    }

    bool writeItem(COgXmlElement& parent, const CEpubLineInfo& item, CFrameKind frameKind) const {
        if (frameKind == CFrameKind::Pictures)
            writePicture(parent, item);
        else if (item.getTable())
            writeTable(parent, *item.getTable());
        else
            return writeParagraph(parent, item);
        return !isCancelled();  // a cancel cuts a table short, and the page with it
    }

    void writePicture(COgXmlElement& parent, const CEpubLineInfo& picture) const {
        const std::string address = imageAddress(picture.getImageName());
        package_.addFilePart(partName(address), picture.getImagePath());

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

    bool writeParagraph(COgXmlElement& parent, const CEpubLineInfo& item) const {
        const CParaAtt* attributes = book_.getParaAtt(item.getParaAttIndex());
        if (!attributes)
            return false;
        COgXmlElement& paragraph =
            parent.add("p", {{"style", "height:" + toFlowEms(attributes->getLineSpacing()) + ';'}});
        const std::vector<BookRun>& runs = item.getRuns();
        if (!runs.empty())
            paragraph.add("span", {{"style", strutStyle(runs.front().baseline)}});
        for (const BookRun& run : runs) {
            if (isCancelled())
                return false;
            const CEpubTextAttrInfo* font = book_.getTextAttr(run.attrIndex);
            if (!font)
                return false;
            if (run.spaced)
                addWordSpace(paragraph, *font, run.gap);
            if (run.wordEnds)
                addWordEnd(paragraph);
            paragraph
                .add("span",
                     {{"style", runStyle(*font, run, runs.front().baseline - run.baseline, &run != &runs.front())}})
                .addText(run.text);
        }
        return true;
    }

    COgXmlPackage& package_;
    const CEpubDocumentBase& book_;
    const CEpubPageInfo& page_;
};

void writePage(COgXmlPackage& package, const CEpubDocumentBase& book, const CEpubPageInfo& page, int number) {
    const bool cover = page.isCover();
    const auto build = [&](COgXmlElement& html) {
        if (!cover)
            html.document().omitDeclaration();
        const PageMarkup markup(package, book, page);
        markup.writePageHead(html, number);
        return markup.writePageBody(html);
    };
    package.writeXmlPart(partName(cover ? kTitlePageAddress : pageAddress(number)), "html",
                         {{"xmlns", kXhtmlNamespace}, {"xml:lang", book.metadata.language}}, build);
}

}  // namespace

void writePages(COgXmlPackage& package, const CEpubDocumentBase& book) {
    int number = 0;
    for (const CEpubPageInfo& page : book.getPages())
        writePage(package, book, page, ++number);
}

}  // namespace lumvex::epub
