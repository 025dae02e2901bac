#pragma once

#include "model/document_base.h"
#include "ooxml/dml_text.h"

namespace lumvex::pptx {

/// The text of a frame, with a paragraph for each item and a run for each stretch in one style. It has no insets and
/// does not wrap: line heights and tabs alone put the text in its place.
COgDMLTextBody createFrameTextBody(const CDocumentBase& document, const CFrameInfo& frame);

/// The size, the colour and the style of a font, but not its name.
COgDMLTextRunPro runPropertiesOf(const CFontInfo& font);

}  // namespace lumvex::pptx
