#pragma once

#include <QString>

#include "model/document_base.h"
#include "ooxml/save.h"

namespace lumvex {

/// A document that saves itself as a presentation, with one slide for each page.
class CPptxWriter : public CDocumentBase {
public:
    using CDocumentBase::CDocumentBase;

    CDocumentBase& document() { return *this; }

    /// Makes the slides at least this wide and this high.
    void growSlideSize(SlideSize size);

    /// Fills the progress window and gives up when the job is cancelled. A document without pages fails.
    /// With any result but `Saved`, a file at `target` stays as it was.
    SaveResult save(const QString& target);
};

}  // namespace lumvex
