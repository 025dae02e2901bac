#include "docx/text_box.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "docx/markup.h"
#include "docx/paragraph.h"
#include "docx/word_limits.h"

namespace lumvex::docx {
namespace {

void writeShapeType(COgXmlElement& picture) {
    COgXmlElement& type = picture.add(
        "v:shapetype",
        {{"id", "_x0000_t202"}, {"coordsize", "21600,21600"}, {"o:spt", 202}, {"path", "m,l,21600r21600,l21600,xe"}});
    type.addEmpty("v:stroke", {{"joinstyle", "miter"}});
    type.addEmpty("v:path", {{"gradientshapeok", "t"}, {"o:connecttype", "rect"}});
}

/// Whether the paragraph's lines stay where they are when the box around them grows to the right: only those that begin
/// at the box's left edge and show no shading or border do.
bool isUnmovedByWidth(const CParaAtt* attributes) {
    if (!attributes)
        return true;
    const ParaBorderSet& border = attributes->getBorderSet();
    const bool plain = border.sides == Sides<bool>{} && border.shadingPattern < 0 && !border.shadingColor;
    return attributes->getAlignment() == ParaAlignment::Left && !attributes->isRightToLeft() && plain;
}

/// The lines of a box are as wide as they were drawn, but a reader that wraps them anyway, in spite of the box's style,
/// breaks a line that its font makes a shade wider, and then every later line drifts down over the text below. The box
/// is drawn neither filled nor stroked, so letting it reach the page's right edge changes nothing but where a line may
/// wrap, as long as none of its paragraphs depends on the box's width.
BRect roomyBox(const CFrameInfo& frame, const CDocumentBase& document, int pageWidth) {
    BRect box = frame.box;
    const bool unmoved = std::ranges::all_of(frame.getLines(), [&](const CLineInfo& item) {
        return isUnmovedByWidth(document.getParaAtt(item.getParaAttIndex()));
    });
    if (unmoved)
        box.right = std::max(box.right, pageWidth);
    return box;
}

void writeTextBoxStyle(COgXmlElement& shape, const BRect& box, int stackingValue) {
    COgXmlAttNode style("style");
    const auto appendLength = [&](const char* property, double twips) {
        style.appendValue(property)
            .appendValue(std::lround(twips / kTwipsPerPoint))
            .appendValue("pt")
            .appendSemicolon();
    };
    style.setValue("position:absolute;left:0;");
    if (box.left != 0)
        appendLength("margin-left:", limitedOffset(box.left));
    if (box.top != 0)
        appendLength("margin-top:", limitedOffset(box.top));
    appendLength("width:", limitedLength(box.width()));
    appendLength("height:", limitedLength(box.height()));
    style.appendValue("z-index:").appendValue(stackingValue).appendSemicolon().appendValue("mso-wrap-style:none");
    shape.addAttribute(style);
}

}  // namespace

bool writeTextBox(COgXmlElement& run, const CFrameInfo& frame, const CDocumentBase& document, TextBoxOptions options) {
    COgXmlElement& picture = run.add("w:pict");
    if (options.definesShapeType)
        writeShapeType(picture);

    COgXmlElement& shape =
        picture.add("v:shape", {{"id", "_x0000_s" + std::to_string(frame.getId())}, {"type", "#_x0000_t202"}});
    writeTextBoxStyle(shape, roomyBox(frame, document, options.pageWidth), options.stackingValue);
    shape.addAttributes({{"filled", "f"}, {"stroked", "f"}, {"o:allowincell", onlyIf(options.leavesCell, "f")}});

    COgXmlElement& content = shape.add("v:textbox", {{"inset", "0,0,0,0"}}).add("w:txbxContent");
    if (frame.getLines().empty())
        addParagraph(content);
    for (const CLineInfo& item : frame.getLines()) {
        if (!writeRuns(addParagraph(content, item).element, item, document))
            return false;
    }
    return true;
}

}  // namespace lumvex::docx
