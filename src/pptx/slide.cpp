#include "pptx/slide.h"

#include <algorithm>

#include "base/job_state.h"
#include "ooxml/dml_writer.h"
#include "pptx/presentation.h"
#include "pptx/preset_shapes.h"
#include "pptx/shape_tree.h"
#include "pptx/slide_table.h"
#include "pptx/slide_text.h"

namespace lumvex::pptx {
namespace {

constexpr int kTextBoxExtraTwips = 40;
constexpr int kHundredPercent = 100000;

// Shapes take their ids from their frames; these serve for a frame that has none.
constexpr int kFallbackPictureId = 9;
constexpr int kFallbackTextBoxId = 6;
constexpr int kFallbackTableId = 4;
constexpr int kPictureIdOffset = 2;

int shapeId(const CFrameInfo& frame, int fallback, int offset = 0) {
    return frame.getId() > 0 ? frame.getId() + offset : fallback;
}

/// The first picture is the background if it lies behind the text and fills the page. When the page could not be
/// painted, the first picture is an ordinary one.
const CLineInfo* findBackground(const CPageInfo& page) {
    const CFrameInfo* pictures = page.frameAt(kPictureFrame);
    if (!pictures || pictures->getLines().empty())
        return nullptr;
    const CLineInfo& first = pictures->getLines().front();
    // The page and its picture are rounded to pixels apart from each other.
    const BRect nearlyAll(0, 0, page.getWidth() - kTwipsPerPoint, page.getHeight() - kTwipsPerPoint);
    return first.behindText && first.getRect().contains(nearlyAll) ? &first : nullptr;
}

/// The share of a slide's side that lies beyond the page's. Negative when the page is the longer one.
int insetBeyondPage(Emu slideSide, int pageTwips) {
    // In whole twips, so that a page of the slide's own size gets none.
    const Emu slideTwips = (slideSide + kEmuPerTwip / 2) / kEmuPerTwip;
    return saturateToInt((slideTwips - pageTwips) * kHundredPercent / slideTwips);
}

/// A rectangle over `box`, which is in twips, with neither fill nor outline.
COgDMLShapeProperties bareRectangle(const BRect& box) {
    return {
        .offset = EmuPoint{twipsToEmu(box.left), twipsToEmu(box.top)},
        .extent = EmuSize{twipsToEmu(box.width()), twipsToEmu(box.height())},
        .presetGeometry = COgDMLPresetGeometry{.name = presetShapeName(kRectangleShapeType)},
        .fill = COgDMLFill{},
        .line = COgDMLLine{},
    };
}

}  // namespace

bool SlideWriter::write(COgXmlElement& root) {
    COgXmlElement& common = root.add("p:cSld");
    if (!writeBackground(common))
        return false;
    COgXmlElement& tree = addShapeTree(common);
    for (const CFrameInfo& frame : page_.getFrameList()) {
        if (!writeFrame(tree, frame))
            return false;
    }
    writeColorMapOverride(root);
    return true;
}

bool SlideWriter::writeBackground(COgXmlElement& commonSlideData) {
    background_ = findBackground(page_);
    if (!background_ || !hasEncodedData(background_->getImage()))
        return true;
    const std::optional<std::string> id = addPictureMedia(*background_);
    if (!id)
        return false;
    // All slides have one size. The background keeps that of its page, or it would drift away from the text.
    const EmuSize slide = boundedSlideSize(document_);
    const COgDMLBlip blip{
        .relationshipId = *id,
        .dpi = 0,
        .rotateWithShape = true,
        .hasSourceRect = true,
        .fillRect = COgDMLRelativeRect{.right = insetBeyondPage(slide.cx, page_.getWidth()),
                                       .bottom = insetBeyondPage(slide.cy, page_.getHeight())},
    };
    COgXmlElement& properties = commonSlideData.add("p:bg").add("p:bgPr");
    COgDMLWriter(DMLHostKind::Presentation).writeBlipFill(properties, blip, /*ofPicture=*/false);
    writeEffectList(properties, {});
    return true;
}

bool SlideWriter::writeFrame(COgXmlElement& tree, const CFrameInfo& frame) {
    const std::vector<CLineInfo>& items = frame.getLines();
    switch (frame.getType()) {
        case CFrameKind::Pictures:
            return std::ranges::all_of(
                items, [&](const CLineInfo& item) { return &item == background_ || writePicture(tree, frame, item); });
        case CFrameKind::Table:
            if (std::ranges::all_of(items, &CLineInfo::getTable))
                return writeTables(tree, frame);
            [[fallthrough]];
        case CFrameKind::FlowText:
        case CFrameKind::TextBox: return writeTextBox(tree, frame) && writeTables(tree, frame);
        case CFrameKind::Unused: break;
    }
    return items.empty();
}

bool SlideWriter::writePicture(COgXmlElement& tree, const CFrameInfo& frame, const CLineInfo& item) {
    const std::optional<std::string> id = isCancelled() ? std::nullopt : addPictureMedia(item);
    if (!id)
        return false;
    COgDMLPicture picture({.id = shapeId(frame, kFallbackPictureId, kPictureIdOffset), .name = "Picture 8"}, *id);
    picture.blipFill.compressionState = "print";
    picture.shapeProperties = bareRectangle(item.getRect());
    COgDMLWriter(DMLHostKind::Presentation).writePicture(tree, picture);
    return true;
}

bool SlideWriter::writeTextBox(COgXmlElement& tree, const CFrameInfo& frame) const {
    COgDMLShape shape;
    shape.shapeType = kRectangleShapeType;
    shape.nvSpPr.cNvPr = {.id = shapeId(frame, kFallbackTextBoxId), .name = "Rect 3"};
    shape.nvSpPr.cNvSpPr.locks = {.noGroup = true, .noChangeArrowheads = true};
    shape.shapeProperties = bareRectangle(frame.box);
    shape.shapeProperties.rotation = 0;
    shape.shapeProperties.extent->cx += twipsToEmu(kTextBoxExtraTwips);
    shape.textBody = createFrameTextBody(document_, frame);
    return COgDMLWriter(DMLHostKind::Presentation).writeShapeTree(tree, shape);
}

bool SlideWriter::writeTables(COgXmlElement& tree, const CFrameInfo& frame) const {
    const EmuSize extent{twipsToEmu(page_.getWidth()), twipsToEmu(page_.getHeight())};
    return std::ranges::all_of(frame.getLines(), [&](const CLineInfo& item) {
        return !item.getTable() ||
               writeTableGraphicFrame(tree, *item.getTable(), shapeId(frame, kFallbackTableId), extent);
    });
}

std::optional<std::string> SlideWriter::addPictureMedia(const CLineInfo& item) {
    const COOXImage* media = media_.add(item.getImage(), item.getRect());
    return media ? std::optional(relationships_.addImage(*media)) : std::nullopt;
}

}  // namespace lumvex::pptx
