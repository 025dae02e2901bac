/*
 * Lets DOCX tests save their document and query its main part directly.
 */
#pragma once

#include "docx/docx_writer.h"
#include "support/document_fixture.h"

namespace lumvex::test {

class DocxFixture : public DocumentFixture<CDocxWriter> {
protected:
    Xml saveBody() { return save().xml("word/document.xml"); }
};

}  // namespace lumvex::test
