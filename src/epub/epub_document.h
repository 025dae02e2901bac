#pragma once

#include <QString>

#include "epub/book.h"
#include "ooxml/save.h"

namespace lumvex {

/// A book that can be saved as an EPUB 2 file.
class CEpubDocument : public CEpubDocumentBase {
public:
    using CEpubDocumentBase::CEpubDocumentBase;

    CEpubDocumentBase& document() { return *this; }

    /// Moves the pictures' files into the archive. It fails when one of them is missing, when a page was never started
    /// and when the job is cancelled; the target then stays as it was.
    [[nodiscard]] SaveResult save(const QString& target) const;

private:
    void writeParts(COgXmlPackage& package) const;
};

}  // namespace lumvex
