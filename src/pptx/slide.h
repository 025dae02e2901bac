#pragma once

#include <optional>
#include <string>

#include "model/document_base.h"
#include "ooxml/media.h"
#include "pptx/parts.h"

namespace lumvex::pptx {

/// Turns one page into a slide: its background, then a picture, a text box or a table for whatever its frames hold.
/// The pictures' bytes go into `media`, and their relationships into `relationships`.
class SlideWriter {
public:
    SlideWriter(const CDocumentBase& document, const CPageInfo& page, COgDMLImageList& media,
                Relationships& relationships)
        : document_(document), page_(page), media_(media), relationships_(relationships) {}

    /// Fills a "p:sld". False when the job is cancelled, or a picture or a table cannot be written.
    [[nodiscard]] bool write(COgXmlElement& root);

private:
    bool writeBackground(COgXmlElement& commonSlideData);
    bool writeFrame(COgXmlElement& tree, const CFrameInfo& frame);
    bool writePicture(COgXmlElement& tree, const CFrameInfo& frame, const CLineInfo& item);
    bool writeTextBox(COgXmlElement& tree, const CFrameInfo& frame) const;
    bool writeTables(COgXmlElement& tree, const CFrameInfo& frame) const;
    /// Stores the item's image and returns the id of its relationship.
    std::optional<std::string> addPictureMedia(const CLineInfo& item);

    const CDocumentBase& document_;
    const CPageInfo& page_;
    COgDMLImageList& media_;
    Relationships& relationships_;
    const CLineInfo* background_ = nullptr;
};

}  // namespace lumvex::pptx
