#pragma once

#include <vector>

#include "model/document_base.h"
#include "ooxml/media.h"
#include "pptx/template_maps.h"

namespace lumvex::pptx {

/// The media that one slide shows, in the order of its relationships. The save's image list owns them.
using SlideMedia = std::vector<const COOXImage*>;

/// Writes a slide for each page: its background, then a picture, a text box or a table for whatever its frames hold.
/// The pictures' bytes go into `images`. Fills the progress window, and returns the media of each slide.
///
/// The package fails when the job is cancelled, or a picture or a table cannot be written.
std::vector<SlideMedia> writeSlides(COgXmlPackage& package, CDocumentBase& document, COgDMLImageList& images);

/// Relates each slide to its layout and its media. This comes after the layouts, and before the images are stored.
void writeSlideRels(COgXmlPackage& package, const std::vector<SlideMedia>& slides, const TemplateMaps& maps);

}  // namespace lumvex::pptx
