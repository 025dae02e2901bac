#pragma once

#include <QString>

#include "model/document_base.h"
#include "ooxml/save.h"

namespace lumvex {

/// A document that saves itself as a DOCX file, one section for each of its pages.
class CDocxWriter : public CDocumentBase {
public:
    using CDocumentBase::CDocumentBase;

    CDocumentBase& document() { return *this; }

    /// Moves the job's progress through its window. Unless the result is `Saved`, as for a cancelled job or a page that
    /// was never given its frames, `target` is as it was. No work file remains.
    [[nodiscard]] SaveResult save(const QString& target) const;

private:
    void writeParts(COgXmlPackage& package) const;
};

}  // namespace lumvex
