#pragma once

#include <QString>

#include "pdf/handles.h"

namespace lumvex {

/// The natural language that the document's catalogue names for its text, as it spells it ("de-DE"); empty when it
/// names none. Throws `PdfError`.
QString readDocumentLanguage(const DocumentHandle& document);

}  // namespace lumvex
