/*
 * Anchors the pictures and text boxes of a page to one paragraph, at positions measured from the
 * corner of the page. `writeFloats` walks the frames in order and gives each float the next
 * stacking value. A picture is first stored as a media file, then given a relationship, and only
 * then written as a drawing that names that relationship. Text boxes go to `writeTextBox`. The
 * flag for the shared shape type lives in the writer, so one writer has to serve the whole
 * document part.
 */
#include "docx/floats.h"

#include <memory>
#include <utility>

#include "base/job_state.h"
#include "base/units.h"
#include "docx/markup.h"
#include "docx/part_names.h"
#include "docx/text_box.h"
#include "docx/word_limits.h"
#include "ooxml/dml_writer.h"

namespace lumvex::docx {
namespace {

/// The floats of every page count up from here.
constexpr int kStackingBase = 251624960;

/// Through a quotient in floating point, truncated, so that some lengths come out one EMU short of `twipsToEmu`.
Emu emuOf(double twips) {
    // 720 twips are half an inch and give 457200.
    return static_cast<Emu>(twips / kTwipsPerInch * kEmuPerInch);
}

// Serves both the anchor and the picture inside it, so that the two sizes agree.
EmuSize extentOf(const CLineInfo& item) {
    return {emuOf(limitedLength(item.getWidth())), emuOf(limitedLength(item.getHeight()))};
}

// The properties must be the first child of a run, so they are written before the caller adds the
// float itself.
COgXmlElement& addFloatRun(COgXmlElement& paragraph) {
    COgXmlElement& run = paragraph.add("w:r");
    addFlag(run.add("w:rPr"), "w:noProof");
    return run;
}

// The offset is limited while still in twips, then converted.
void writePosition(COgXmlElement& anchor, std::string_view axis, int twips) {
    anchor.add(axis, {{"relativeFrom", "page"}}).add("wp:posOffset").addText(emuOf(limitedOffset(twips)));
}

COgXmlElement& writeAnchor(COgXmlElement& run, const CLineInfo& item, int stackingValue, FloatHost host) {
    // Laid out in a cell, a picture would be placed from the corner of the cell and not from that of the page.
    const bool layoutInCell = host != FloatHost::TableCell;
    // The children below follow the schema, and the caller adds the rest after "wp:wrapNone".
    COgXmlElement& anchor = run.add("w:drawing")
                                .add("wp:anchor", {{"distT", 0},
                                                   {"distB", 0},
                                                   {"distL", 0},
                                                   {"distR", 0},
                                                   {"simplePos", 0},
                                                   {"relativeHeight", stackingValue},
                                                   {"behindDoc", item.behindText},
                                                   {"locked", 0},
                                                   {"layoutInCell", layoutInCell},
                                                   {"allowOverlap", 1}});
    // The schema asks for this element even though the attribute of the same name turns it off.
    anchor.addEmpty("wp:simplePos", {{"x", 0}, {"y", 0}});
    writePosition(anchor, "wp:positionH", item.getRect().left);
    writePosition(anchor, "wp:positionV", item.getRect().top);
    const EmuSize extent = extentOf(item);
    anchor.addEmpty("wp:extent", {{"cx", extent.cx}, {"cy", extent.cy}});
    anchor.addEmpty("wp:effectExtent", {{"l", 0}, {"t", 0}, {"r", 0}, {"b", 0}});
    anchor.addEmpty("wp:wrapNone");
    return anchor;
}

// Must run before `createPicture`, which copies the relationship id out of `media`.
void addImageRelationship(COOXImage& media, CXmlRelItemArray& relationships) {
    // The target is relative to the folder of the document part, whereas the source below is a
    // full name within the package.
    const std::string id = relationships.add(RelationshipType::Image, kMediaFolder + mediaName(media));
    media.relationshipId = QString::fromStdString(id);
    media.sourcePart = QString::fromStdString(partName(kDocumentPath));
}

std::unique_ptr<COgDMLPicture> createPicture(const CLineInfo& item, const COOXImage& media) {
    // The ids count from 0 and the names from 1. The first picture has id 0 here, the name
    // "Picture 1", and id 1 in "wp:docPr".
    const COgDMLCNvPr identity{.id = media.listNumber - 1, .name = QStringLiteral("Picture %1").arg(media.listNumber)};
    auto picture = std::make_unique<COgDMLPicture>(identity, media.relationshipId.toStdString());
    picture->shapeProperties.rotation = 0;
    picture->shapeProperties.offset = EmuPoint{};
    picture->shapeProperties.extent = extentOf(item);
    return picture;
}

void writeAnchorGraphic(COgXmlElement& anchor, std::unique_ptr<COgDMLPicture> picture) {
    // Refers into `picture`, so it may be read only until the move at the end.
    const COgDMLCNvPr& identity = picture->nvPicPr.cNvPr;
    anchor.addEmpty("wp:docPr", {{"id", identity.id + 1}, {"name", identity.name}});
    const COgDMLWriter writer(DMLHostKind::WordProcessing);
    writer.writeCNvGraphicFramePr(anchor);
    writer.writeGraphic(anchor, {.declaresNamespace = true, .data = std::move(picture)});
}

}  // namespace

bool FloatWriter::writeFloats(COgXmlElement& paragraph, const CPageInfo& page, FloatHost host) {
    // Starts anew for each page, and the first float gets 251624961. A picture that is left out
    // still uses up a value; the gap does no harm, as only the order counts.
    int stackingValue = kStackingBase;
    for (const CFrameInfo& frame : page.getFrameList()) {
        if (isCancelled())
            return false;
        // Frames of other kinds are passed over here.
        if (frame.getType() == CFrameKind::Pictures) {
            for (const CLineInfo& item : frame.getLines()) {
                if (isCancelled() || !writePicture(paragraph, item, ++stackingValue, host))
                    return false;
            }
        } else if (frame.getType() == CFrameKind::TextBox) {
            // The exchange yields true for the first text box only and clears the flag at once,
            // across pages too.
            if (!writeTextBox(addFloatRun(paragraph), frame, document_,
                              {.stackingValue = ++stackingValue,
                               .definesShapeType = std::exchange(needsShapeType_, false),
                               .leavesCell = host == FloatHost::TableCell,
                               .pageWidth = page.getWidth()}))
                return false;
        }
    }
    return true;
}

bool FloatWriter::writePicture(COgXmlElement& paragraph, const CLineInfo& item, int stackingValue, FloatHost host) {
    COOXImage* media = images_.add(item.getImage(), item.getRect());
    // Without a media entry there are two cases. An image with no encoded data is skipped and
    // counts as done; one that has data could not be stored, which ends the writing. No run has
    // been added yet in either case.
    if (!media)
        return !hasEncodedData(item.getImage());
    addImageRelationship(*media, relationships_);
    writeAnchorGraphic(writeAnchor(addFloatRun(paragraph), item, stackingValue, host), createPicture(item, *media));
    return true;
}

}  // namespace lumvex::docx
