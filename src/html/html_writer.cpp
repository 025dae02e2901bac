#include "html/html_writer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/file_system.h"
#include "base/link_targets.h"
#include "base/number_text.h"
#include "base/utf8.h"
#include "html/span_style.h"
#include "xmldoc/document.h"

namespace lumvex {
namespace {

constexpr const char* kListFrame = "menu";
constexpr const char* kPageFrame = "content";

std::string pageFile(int page) {
    return QString::asprintf("page%05d.html", page).toStdString();
}

QString pathOf(const QString& folder, const std::string& name) {
    return folder + '/' + QString::fromStdString(name);
}

/// Text from a PDF holds no markup, so what looks like a character reference is escaped too.
std::string escaped(std::string_view text) {
    return domEscape(text, DomReferences::Escape);
}

/// An "html" element with its head, which holds `styleSheet` when there is one.
std::unique_ptr<CDomElement> newHtml(std::string_view styleSheet = {}) {
    auto html = std::make_unique<CDomElement>("<html>");
    CDomElement& head = html->addChildByName("<head>");
    head.addChildByName(R"(<meta http-equiv="content-type" content="text/html;charset=UTF-8"/>)");
    if (!styleSheet.empty())
        head.addChildByName("<style>").addText(styleSheet, 0, DomForm::Stored);
    return html;
}

bool save(std::unique_ptr<CDomElement> html, const QString& folder, const std::string& name) {
    CDomDocument document;
    document.setRoot(std::move(html));
    return document.save(pathOf(folder, name));
}

void addFrame(CDomElement& frameset, std::string_view name, std::string_view source) {
    CDomElement& frame = frameset.addChildByName("<frame>");
    frame.addAttribute("name", name);
    frame.addAttribute("src", source);
    frame.addAttribute("noresize", "noresize");
}

/// A link beside the page or into it is as safe as one to the web.
bool becomesAnchor(const QByteArray& link) {
    const LinkTarget target = classifyLinkTarget(viewOf(link));
    return target == LinkTarget::Kept || target == LinkTarget::Relative;
}

/// A placed run starts at its first letter: the reader's spaces, as wide as its font makes them, would push every
/// letter off the place that the PDF gave it.
void addSpan(CDomElement& layer, const TextSpan& whole, float dpi) {
    const TextSpan span = fromFirstLetter(whole);
    const bool linked = becomesAnchor(span.link);
    CDomElement& element = layer.addChildByName(linked ? "<a>" : "<span>");
    if (linked)
        element.addAttribute("href", escaped(viewOf(span.link)), DomForm::Stored);
    element.addAttribute("style", escaped(spanStyle(span, dpi)), DomForm::Stored);
    // Beside the strut that opens the run, a line break before the text would print as a space.
    element.setFormat({.inlineText = true});
    element.addText(escaped(utf16ToUtf8(span.text)), 0, DomForm::Stored);
}

}  // namespace

QString CHtmlWriter::backgroundPath(int page) {
    return QString::asprintf("%s/bg%05d.jpg", kBackgroundFolder, page);
}

CHtmlWriter::CHtmlWriter() = default;
CHtmlWriter::~CHtmlWriter() = default;

bool CHtmlWriter::writeIndex(const QString& folder, int firstPage) {
    writtenPages_.clear();
    openPage_.reset();
    // A job that stops early would otherwise show the list of an earlier one in the same folder.
    sysDeleteFile(pathOf(folder, kPagingFile));

    std::unique_ptr<CDomElement> html = newHtml();
    CDomElement& frameset = html->addChildByName(R"(<frameset cols="150, *" border="0">)");
    addFrame(frameset, kListFrame, kPagingFile);
    addFrame(frameset, kPageFrame, pageFile(firstPage));
    return save(std::move(html), folder, kIndexFile);
}

void CHtmlWriter::beginPage(int page, bool noBackground, int width, int height, QSize background) {
    openPage_ = newHtml(kRunStyleSheet);
    CDomElement& body = openPage_->addChildByName("<body>");
    if (!noBackground) {
        body.addAttribute("background", backgroundPath(page).toStdString());
        std::string style = "background-repeat:no-repeat;";
        if (!background.isEmpty() && background != QSize(width, height))
            style += "background-size:" + intToString(width) + "px " + intToString(height) + "px;";
        body.addAttribute("style", style);
    }
    textLayer_ = &body.addChildByName("<div>");
    textLayer_->addAttribute("style", "width:" + intToString(width) + "px;height:" + intToString(height) + "px;");
}

void CHtmlWriter::addLine(const TextLine& line, float dpi) {
    if (!openPage_)
        return;
    for (const TextSpan& span : line.spans)
        addSpan(*textLayer_, span, dpi);
}

bool CHtmlWriter::endPage(int page, const QString& folder) {
    if (!openPage_ || !save(std::move(openPage_), folder, pageFile(page)))
        return false;
    writtenPages_.push_back(page);
    return true;
}

bool CHtmlWriter::writePaging(const QString& folder) const {
    std::unique_ptr<CDomElement> html = newHtml();
    CDomElement& body = html->addChildByName("<body>");
    for (const int page : writtenPages_) {
        CDomElement& link = body.addChildByName("<p>").addChildByName("<a>");
        link.addAttribute("href", pageFile(page));
        link.addAttribute("target", kPageFrame);
        link.addText("Page " + intToString(page), 0);
    }
    return save(std::move(html), folder, kPagingFile);
}

}  // namespace lumvex
