#include "pptx/slide.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/job_state.h"
#include "ooxml/dml_writer.h"
#include "pptx/parts.h"
#include "pptx/presentation.h"
#include "pptx/preset_shapes.h"
#include "pptx/shape_tree.h"
#include "pptx/slide_table.h"
#include "pptx/slide_text.h"

namespace lumvex::pptx {
namespace {

constexpr int kTextBoxExtraTwips = 40;

/// The first relationship of a slide is the one to its layout.
constexpr int kFirstMediaRelationship = 2;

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

/// `box` is in twips.
void setShapeBounds(COgDMLShapeProperties& properties, const BRect& box) {
    properties.offset = EmuPoint{twipsToEmu(box.left), twipsToEmu(box.top)};
    properties.extent = EmuSize{twipsToEmu(box.width()), twipsToEmu(box.height())};
}

/// A rectangle with neither fill nor outline.
COgDMLShapeProperties bareRectangle(const BRect& box) {
    COgDMLShapeProperties properties{
        .presetGeometry = COgDMLPresetGeometry{.name = presetShapeName(kRectangleShapeType)},
        .fill = COgDMLFill{},
        .line = COgDMLLine{},
    };
    setShapeBounds(properties, box);
    return properties;
}

COgDMLShape createTextFrameShape(const CDocumentBase& document, const CFrameInfo& frame) {
    COgDMLShape shape;
    shape.shapeType = kRectangleShapeType;
    shape.nvSpPr.cNvPr = {.id = shapeId(frame, kFallbackTextBoxId), .name = "Rect 3"};
    shape.nvSpPr.cNvSpPr.locks = {.noGroup = true, .noChangeArrowheads = true};
    shape.shapeProperties = bareRectangle(frame.box);
    shape.shapeProperties.rotation = 0;
    shape.shapeProperties.extent->cx += twipsToEmu(kTextBoxExtraTwips);
    shape.textBody = createFrameTextBody(document, frame);
    return shape;
}

/// Turns one page into a slide. Each step gives false when the slide cannot be completed.
class SlideWriter {
public:
    SlideWriter(CDocumentBase& document, CPageInfo& page, COgDMLImageList& images, SlideMedia& media)
        : document_(document), page_(page), images_(images), media_(media), background_(findBackground(page)) {}

    bool writeSlide(COgXmlElement& root);

private:
    bool writeCommonSlideData(COgXmlElement& common);
    bool writeBackgroundPicture(COgXmlElement& properties);
    bool writePageFrames(COgXmlElement& tree);
    bool writeFrame(COgXmlElement& tree, const CFrameInfo& frame);
    bool writeFramePictures(COgXmlElement& tree, const CFrameInfo& frame);
    bool writeTextBox(COgXmlElement& tree, const CFrameInfo& frame) const;
    bool writeTables(COgXmlElement& tree, const CFrameInfo& frame) const;
    std::optional<COgDMLPicture> createPicture(const CFrameInfo& frame, const CLineInfo& item);
    /// Stores the item's image and returns the id of its relationship.
    std::optional<std::string> addPictureMedia(const CLineInfo& item);

    CDocumentBase& document_;
    CPageInfo& page_;
    COgDMLImageList& images_;
    SlideMedia& media_;
    const CLineInfo* background_;
};

bool SlideWriter::writeSlide(COgXmlElement& root) {
    if (!writeCommonSlideData(root.add("p:cSld")))
        return false;
    writeColorMapOverride(root);
    return true;
}

bool SlideWriter::writeCommonSlideData(COgXmlElement& common) {
    const bool hasBackground = background_ && hasEncodedData(background_->getImage());
    if (hasBackground && !writeBackgroundPicture(common.add("p:bg").add("p:bgPr")))
        return false;
    return writePageFrames(addShapeTree(common));
}

bool SlideWriter::writeBackgroundPicture(COgXmlElement& properties) {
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
    COgDMLWriter(DMLHostKind::Presentation).writeBlipFill(properties, blip, /*ofPicture=*/false);
    writeEffectList(properties, {});
    return true;
}

bool SlideWriter::writePageFrames(COgXmlElement& tree) {
    for (const CFrameInfo& frame : page_.getFrameList()) {
        if (!writeFrame(tree, frame))
            return false;
    }
    return true;
}

bool SlideWriter::writeFrame(COgXmlElement& tree, const CFrameInfo& frame) {
    // A frame has the kind of its last item, so text and tables can each be found in a frame of the other kind.
    switch (frame.getType()) {
        case CFrameKind::Pictures: return writeFramePictures(tree, frame);
        case CFrameKind::Table:
            if (std::ranges::all_of(frame.getLines(), &CLineInfo::getTable))
                return writeTables(tree, frame);
            [[fallthrough]];
        case CFrameKind::FlowText:
        case CFrameKind::TextBox: return writeTextBox(tree, frame) && writeTables(tree, frame);
        case CFrameKind::Unused: break;
    }
    return frame.getLines().empty();
}

bool SlideWriter::writeFramePictures(COgXmlElement& tree, const CFrameInfo& frame) {
    for (const CLineInfo& item : frame.getLines()) {
        if (&item == background_)
            continue;
        const std::optional<COgDMLPicture> picture = isCancelled() ? std::nullopt : createPicture(frame, item);
        if (!picture)
            return false;
        COgDMLWriter(DMLHostKind::Presentation).writeGraphicShape(tree, *picture);
    }
    return true;
}

bool SlideWriter::writeTextBox(COgXmlElement& tree, const CFrameInfo& frame) const {
    return COgDMLWriter(DMLHostKind::Presentation).writeShapeTree(tree, createTextFrameShape(document_, frame));
}

bool SlideWriter::writeTables(COgXmlElement& tree, const CFrameInfo& frame) const {
    const EmuSize extent{twipsToEmu(page_.getWidth()), twipsToEmu(page_.getHeight())};
    return std::ranges::all_of(frame.getLines(), [&](const CLineInfo& item) {
        return !item.getTable() ||
               writeTableGraphicFrame(tree, *item.getTable(), shapeId(frame, kFallbackTableId), extent);
    });
}

std::optional<COgDMLPicture> SlideWriter::createPicture(const CFrameInfo& frame, const CLineInfo& item) {
    const std::optional<std::string> id = addPictureMedia(item);
    if (!id)
        return std::nullopt;
    COgDMLPicture picture({.id = shapeId(frame, kFallbackPictureId, kPictureIdOffset), .name = "Picture 8"}, *id);
    picture.isGraphicFrame = true;
    picture.blipFill.compressionState = "print";
    picture.shapeProperties = bareRectangle(item.getRect());
    passLayoutCodeToTemplate(document_, page_);
    return picture;
}

std::optional<std::string> SlideWriter::addPictureMedia(const CLineInfo& item) {
    const COOXImage* image = images_.add(item.getImage(), item.getRect());
    if (!image)
        return std::nullopt;
    media_.push_back(image);
    return formatRelationshipId(kFirstMediaRelationship + media_.size() - 1);
}

}  // namespace

std::vector<SlideMedia> writeSlides(COgXmlPackage& package, CDocumentBase& document, COgDMLImageList& images) {
    const int count = document.getPageCount();
    std::vector<SlideMedia> slides;
    for (int index = 0; index < count; ++index) {
        SlideWriter writer(document, *document.getPage(index), images, slides.emplace_back());
        writePart(package, {PptxPartKind::Slide, index + 1}, "p:sld",
                  [&](COgXmlElement& root) { return writer.writeSlide(root); });
        if (package.hasFailed())
            break;
        setJobProgress(progressWindow().after(index + 1, count));
    }
    return slides;
}

void writeSlideRels(COgXmlPackage& package, const std::vector<SlideMedia>& slides, const TemplateMaps& maps) {
    const Part layout{PptxPartKind::SlideLayout, maps.slideLayoutFileNumber()};
    for (int number = 0; const SlideMedia& media : slides) {
        Relationships relationships(Part{PptxPartKind::Slide, ++number});
        relationships.add(layout);
        for (const COOXImage* image : media)
            relationships.addImage(*image);
        relationships.write(package);
    }
}

}  // namespace lumvex::pptx
